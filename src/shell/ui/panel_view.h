#pragma once

#include "shell/game.h"

namespace platform {
class CanvasGroup;
}

namespace game::ui {

/// Fades a page in and out, in real time. It needs a CanvasGroup beside it and stands before the page's own component.
/// From the start of Hide the page swallows touches and fires no click, so a double tap acts once; a page that gives
/// way to another, as a tab to the next, may let them through instead.
class PanelView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    void Show();
    /// With `autoDestroy`, a loadable page is destroyed once it has faded out.
    void Hide(bool autoDestroy = true);
    /// Destroys a loadable page at once; does nothing to any other.
    void DestroyPage();

    /// From the start of Show until the start of Hide.
    bool Visible() const { return _isVisible; }
    bool IsFading() const { return _fade.IsActive(); }
    /// Whether it takes touches.
    bool Interactable() const;
    void SetInteractable(bool isInteractable);
    /// While it fades out, lets touches through to what lies behind it in place of swallowing them.
    void LetTouchesThrough();
    CanvasGroup& Group() const;

    /// Among its siblings.
    void SetFrontOf(const Object& target);
    void SetBehindOf(const Object& target);

    /// Its object's name unless authored.
    const std::string& Key() const { return key; }

    float showDuration = 0.2F;
    float hideDuration = 0.2F;
    /// At the end of the fades.
    Signal<> onShow;
    Signal<> onHide;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void EndHide(bool autoDestroy);

    bool initialState = false;
    bool isRegistered = false;
    bool canLoad = false;
    std::string key;

    bool _isVisible = false;
    Tween _fade;
};

}  // namespace game::ui
