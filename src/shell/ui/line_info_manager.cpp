/*
 * Makes toasts from a template on behalf of any caller, through one shared instance that holds the
 * template and the parent.
 */
#include "shell/ui/line_info_manager.h"

#include "shell/audio/sound_manager.h"
#include "shell/ui/line_info_item.h"

namespace game::ui {

REGISTER_COMPONENT(LineInfoManager);

void LineInfoManager::Describe(Fields& fields) {
    fields.Require("itemTemplate", itemTemplate);
    fields.Require("parent", parent);
}

void LineInfoManager::OnCreate() {
    // The first manager stays; a later one destroys its own object.
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

void LineInfoManager::Show(std::string message, float duration) {
    const LineInfoManager* manager = Instance();
    // Without a manager the message is dropped, and no sound plays.
    if (!manager) return;
    Instantiate<LineInfoItem>(manager->itemTemplate, manager->parent)->Init(std::move(message), duration);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_error"));
}

}  // namespace game::ui
