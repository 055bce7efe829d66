#pragma once

#include "platform/core/signal.h"
#include "platform/ui/text.h"

namespace platform {

/// One line that the player types into after tapping it. Tags in it are shown as typed.
class TextField final : public Touchable {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;
    void OnClick() override { SetEditing(true); }

    const std::string& GetText() const { return _text; }
    /// Raises onValueChanged if the text changes.
    void SetText(std::string text);

    Signal<std::string> onValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override { SetEditing(false); }
    void Update() override;
    void SetEditing(bool isEditing);

    Ref<Text> _label;
    /// In letters.
    int _maxLength = 16;
    std::string _text;
    bool _isEditing = false;
};

}  // namespace platform
