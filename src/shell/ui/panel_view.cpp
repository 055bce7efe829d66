/*
 * Drives a page's fade and its touch handling through the CanvasGroup beside it. Show and Hide
 * return early when the page is already in the state asked for, and otherwise kill the running
 * fade before they start their own. Blocking touches and acting on them are separate switches:
 * during the fade out touches are still caught but no longer act, and EndHide releases them.
 */
#include "shell/ui/panel_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui_tweens.h"
#include "shell/ui/panel_manager.h"

namespace game::ui {

REGISTER_COMPONENT(PanelView);

void PanelView::Describe(Fields& fields) {
    fields.Add("showDuration", showDuration);
    fields.Add("hideDuration", hideDuration);
    fields.Add("initialState", initialState);
    fields.Add("register", isRegistered);
    fields.Add("canLoad", canLoad);
    fields.Add("key", key);
}

void PanelView::Check() const {
    if (!Get<CanvasGroup>()) throw ContentError(GetObject().Path() + ": a PanelView needs a CanvasGroup");
    if (canLoad && !isRegistered) throw ContentError(GetObject().Path() + ": a loadable page must also register");
}

void PanelView::OnCreate() {
    if (key.empty()) key = GetObject().Name();
    _isVisible = initialState;
    CanvasGroup& group = Group();
    group.alpha = initialState ? 1 : 0;
    group.blocksTouches = initialState;
    group.interactable = true;
    // A loadable page is entered by PanelManager::Get instead.
    if (isRegistered && !canLoad) PanelManager::Add(*this);
}

void PanelView::OnDestroy() {
    if (isRegistered) PanelManager::Remove(*this);
}

void PanelView::Show() {
    if (_isVisible) return;
    // A fade out left running would go on to EndHide, which sets alpha to 0 and stops touches on
    // the page now being shown.
    _fade.Kill();
    CanvasGroup& group = Group();
    if (showDuration > 0) {
        _fade = TweenFade(this, group, 1, showDuration).RealTime().OnComplete([this] { onShow.Raise(); });
    } else {
        group.alpha = 1;
        onShow.Raise();
    }
    _isVisible = true;
    group.blocksTouches = true;
    group.interactable = true;
}

void PanelView::Hide(bool autoDestroy) {
    if (!_isVisible) return;
    _fade.Kill();
    _isVisible = false;
    Group().interactable = false;
    // Without a duration the page is fully hidden, and onHide raised, before Hide returns.
    if (hideDuration <= 0) return EndHide(autoDestroy);
    _fade =
        TweenFade(this, Group(), 0, hideDuration).RealTime().OnComplete([this, autoDestroy] { EndHide(autoDestroy); });
}

void PanelView::EndHide(bool autoDestroy) {
    Group().alpha = 0;
    Group().blocksTouches = false;
    onHide.Raise();
    // A listener may have shown it again.
    if (autoDestroy && !_isVisible) DestroyPage();
}

void PanelView::DestroyPage() {
    if (canLoad) GetObject().Destroy();
}

bool PanelView::Interactable() const {
    return Group().blocksTouches && Group().interactable;
}

void PanelView::SetInteractable(bool isInteractable) {
    // A page that is hidden or fading out stays inert, whatever is asked.
    Group().interactable = isInteractable && _isVisible;
}

void PanelView::LetTouchesThrough() {
    if (!_isVisible) Group().blocksTouches = false;
}

CanvasGroup& PanelView::Group() const {
    return *Get<CanvasGroup>();
}

void PanelView::SetFrontOf(const Object& target) {
    GetObject().SetSiblingIndex(target.SiblingIndex() + 1);
}

void PanelView::SetBehindOf(const Object& target) {
    // A target that is the first sibling has index 0, and 0 - 1 is raised to 0.
    GetObject().SetSiblingIndex(std::max(target.SiblingIndex() - 1, 0));
}

}  // namespace game::ui
