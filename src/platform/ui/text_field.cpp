#include "platform/ui/text_field.h"

#include "platform/core/time.h"
#include "platform/input/pointer.h"
#include "platform/ui/draw/painter.h"
#include "platform/ui/interface.h"
#include "platform/ui/text/markup.h"
#include "platform/ui/text/text_style.h"

namespace platform {

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    Touchable::Describe(fields);
    fields.Child("label", _label);
    fields.Add("maxLength", _maxLength);
}

void TextField::OnCreate() {
    _label->SetRich(false);
    _label->SetText(_text);
}

void TextField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _label->SetText(_text);
    onValueChanged.Raise(std::string(_text));
}

void TextField::SetEditing(bool isEditing) {
    if (std::exchange(_isEditing, isEditing) != isEditing) Use<Pointer>().wantsKeyboard = isEditing;
}

void TextField::Update() {
    if (_isEditing && Pointer::WasPressed() && Use<Interface>().HitAt(Pointer::Position()).touchable != this) {
        SetEditing(false);
    }
    if (!_isEditing || Pointer::Typed().empty()) return;
    std::vector<Letter> letters = ParseLetters(_text, false);
    for (const Letter& typed : ParseLetters(Pointer::Typed(), false)) {
        if (typed.code == Pointer::Enter) SetEditing(false);
        if (!_isEditing) break;
        if (typed.code == Pointer::Backspace && !letters.empty()) letters.pop_back();
        // A letter that no face has would stand as a box wherever the text is shown, as a player's name is.
        if (typed.code >= ' ' && IsDrawable(typed.code) && std::ssize(letters) < _maxLength) letters.push_back(typed);
    }
    std::string text;
    for (const Letter& letter : letters) text += EncodeUtf8(letter.code);
    SetText(text);
}

void TextField::Paint(Painter& painter) const {
    constexpr float CaretWidth = 6;
    // In double: the game may have been running for weeks, and a float of its seconds no longer tells tenths apart.
    if (!_isEditing || Repeat(Time::PreciseRealNow(), 1.0) > 0.6) return;
    const Vec3 end = _label->GetObject().TransformPoint(Vec3(_label->InkBounds().At({1, 0.5F}), 0));
    const Vec2 middle(GetObject().InverseTransformPoint(end));
    const float half = _label->FontSize() / 2;
    painter.Fill({middle + Vec2(CaretWidth, -half), middle + Vec2(2 * CaretWidth, half)}, {_label->color});
}

}  // namespace platform
