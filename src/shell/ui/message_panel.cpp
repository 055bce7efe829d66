/*
 * Shows a retry box and suspends the caller's routine until Retry sets a flag; Cancel instead runs
 * the caller's callback and then hides the box.
 */
#include "shell/ui/message_panel.h"

#include "platform/ui/button.h"

namespace game::ui {

REGISTER_COMPONENT(MessagePanel);

void MessagePanel::Describe(Fields& fields) {
    fields.Child("retryButton", retryButton);
    fields.Child("cancelButton", cancelButton);
}

void MessagePanel::OnCreate() {
    retryButton->onClick.Listen(this, [this] { _retryClicked = true; });
    cancelButton->onClick.Listen(this, [this] {
        _backCallback();
        Hide();
    });
}

Routine MessagePanel::Show(bool withBackButton, Callback<> backCallback) {
    _backCallback = std::move(backCallback);
    // Cleared before the wait, or the tap that ended the previous Show would end this one at once.
    _retryClicked = false;
    View().Show();
    cancelButton->GetObject().SetActive(withBackButton);
    co_await Until([this] { return _retryClicked; });
}

}  // namespace game::ui
