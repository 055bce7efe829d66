#include "shell/ui/navigation/nav_bar_item.h"

#include "platform/scene/scenes.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/panel_view.h"

namespace game::ui {

REGISTER_COMPONENT(NavBarItem);

namespace {
constexpr float AnimationSeconds = 0.15F;
constexpr float SelectedScale = 1.1F;
constexpr float SelectedIconY = 60;
}  // namespace

void NavBarItem::Describe(Fields& fields) {
    fields.Child("itemButton", itemButton, ".");
    fields.Child("background", background);
    fields.Child("infoText", infoText);
    fields.Child("icon", icon);
    fields.Shared("currentNavBarIndex", currentNavBarIndex, "currentNavbarIndex");
}

void NavBarItem::OnCreate() {
    itemButton->onClick.Listen(this, &NavBarItem::OnClick);
    currentNavBarIndex->OnChanged.Listen(this, &NavBarItem::OnIndexChanged);
    background->color.a = 0;
    infoText->color.a = 0;
}

void NavBarItem::OnClick() {
    if (IsLocked) return;
    currentNavBarIndex->Set(GetObject().SiblingIndex());
    // The tab that was open fades out over the one that opens, which is the one the player goes on to tap.
    for (PanelView* view : FindComponents<PanelView>()) {
        if (!view->Visible() && view->IsFading()) view->LetTouchesThrough();
    }
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

// Reads the variable rather than the announced value: a page that opens may already have chosen another tab.
void NavBarItem::OnIndexChanged() {
    const bool isSelected = currentNavBarIndex->Get() == GetObject().SiblingIndex();
    if (std::exchange(_isSelected, isSelected) == isSelected) return;
    Animate();
    (isSelected ? onShowCallback : onHideCallback).Raise();
}

// The bar's layout follows the tabs' scale by itself.
void NavBarItem::Animate() {
    KillTweens(this);
    background->color.a = _isSelected ? 1 : 0;
    TweenScale(this, GetObject(), _isSelected ? SelectedScale : 1, AnimationSeconds);
    TweenFade(this, *infoText, _isSelected ? 1 : 0, AnimationSeconds);
    TweenAnchoredY(this, icon->GetRect(), _isSelected ? SelectedIconY : 0, AnimationSeconds);
}

}  // namespace game::ui
