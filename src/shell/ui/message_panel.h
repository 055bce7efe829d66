#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}

namespace game::ui {

/// The retry box.
class MessagePanel final : public Page {
public:
    void Describe(Fields& fields) override;

    /// Ends when Retry is tapped; the caller then hides it.
    Routine Show(bool withBackButton, Callback<> backCallback = {});
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;

    Ref<Button> retryButton;
    Ref<Button> cancelButton;

    bool _retryClicked = false;
    Callback<> _backCallback;
};

}  // namespace game::ui
