/*
 * Keeps one tab of a row highlighted and tells listeners when the choice changes. The group
 * collects its TabButtonItem children on creation and gives each its index, which comes back
 * through OnButtonClicked when the tab is pressed. SetActiveTab does the repainting and raises
 * onSwitched, for taps and for calls from code alike.
 */
#include "roster/widgets/tab_button_group.h"

#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::widgets {

REGISTER_COMPONENT(TabButtonItem);
REGISTER_COMPONENT(TabButtonGroup);

void TabButtonItem::Describe(Fields& fields) {
    fields.Child("text", text, "Label");
    fields.Child("image", image, ".");
}

void TabButtonItem::Init(int index, const Callback<int>& onClicked) {
    // The callback is captured by copy, since the reference is not sure to outlive this call while
    // the listener does.
    Get<Button>()->onClick.Listen(this, [index, onClicked] { onClicked(index); });
}

void TabButtonGroup::Describe(Fields& fields) {
    fields.Add("activeTextColor", activeTextColor);
    fields.Add("passiveTextColor", passiveTextColor);
    fields.Add("activeBackgroundImage", activeBackgroundImage);
    fields.Add("passiveBackgroundImage", passiveBackgroundImage);
    fields.Add("useColorForBackground", useColorForBackground);
    fields.Add("activeBackgroundColor", activeBackgroundColor);
    fields.Add("passiveBackgroundColor", passiveBackgroundColor);
    fields.Add("defaultClickedTab", defaultClickedTab);
}

void TabButtonGroup::OnCreate() {
    for (TabButtonItem* item : GetAllInChildren<TabButtonItem>(true)) {
        // The list's size before the item is added serves as its index, so the first child gets 0
        // and the indices match the places in _tabItems.
        item->Init(static_cast<int>(_tabItems.size()), {this, &TabButtonGroup::OnButtonClicked});
        _tabItems.emplace_back(item);
    }
    // Has to follow the loop, as it paints the items collected there. Whoever listens to
    // onSwitched only later does not hear of this first choice.
    SetActiveTab(defaultClickedTab);
}

// The sound belongs to the tap: it plays even on the tab that is already active, while a switch
// made from code is silent.
void TabButtonGroup::OnButtonClicked(int index) {
    SetActiveTab(index);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

void TabButtonGroup::SetActiveTab(int index) {
    // The new index is stored before anything is painted or raised, so a listener that asks for
    // the same tab again returns here instead of going round in a circle.
    if (std::exchange(_activeIndex, index) == index) return;
    for (int place = 0; const Ref<TabButtonItem>& item : _tabItems) {
        const bool isActive = place++ == index;
        item->text->color = isActive ? activeTextColor : passiveTextColor;
        item->image->sprite = isActive ? activeBackgroundImage : passiveBackgroundImage;
        if (useColorForBackground) item->image->color = isActive ? activeBackgroundColor : passiveBackgroundColor;
    }
    onSwitched.Raise(index);
}

Object* TabButtonGroup::TabButton(int index) const {
    // An index outside the row or an item that is gone gives null, so callers must check the
    // result.
    if (index < 0 || index >= std::ssize(_tabItems) || !_tabItems[static_cast<std::size_t>(index)]) return nullptr;
    return &_tabItems[static_cast<std::size_t>(index)]->GetObject();
}

}  // namespace game::widgets
