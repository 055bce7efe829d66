/*
 * Turns a map tile red or clears it. SetZoneState only stores the wanted state and Work applies
 * it, so a caller can settle all tiles before any of them changes. A second component lists the
 * board's objects when it starts.
 */
#include "campaign/mission_menu/hex_map/empty_hex_area.h"

#include "platform/render/model.h"

namespace game::mission_menu {

REGISTER_COMPONENT(EmptyHexArea);

namespace {

constexpr float CaptureSeconds = 0.2F, FadeSeconds = 0.3F;

}  // namespace

void EmptyHexArea::Describe(Fields& fields) {
    fields.Child("redZone", redZone);
    fields.Add("captureColor", captureColor);
}

void EmptyHexArea::OnCreate() {
    _defaultColor = redZone->tint;
    redZone->GetObject().SetActive(false);
}

void EmptyHexArea::Work() {
    // Stops a flash still running, whose last callback would hide a tile that has turned red
    // again.
    KillTweens(this);
    // Only a shown tile that is to clear goes on to the flash. The fade leaves the tint's alpha at
    // 0, so the default colour is put back here.
    if (_targetState || !redZone->GetObject().IsActiveSelf()) {
        redZone->GetObject().SetActive(_targetState);
        redZone->tint = _defaultColor;
        return;
    }
    Sequence(this)
        .Append(TweenValue(this, redZone->tint, captureColor, CaptureSeconds, [this](Color c) { redZone->tint = c; }))
        .Append(TweenValue(this, captureColor.a, 0, FadeSeconds, [this](float alpha) { redZone->tint.a = alpha; }))
        .AppendCallback([this] { redZone->GetObject().SetActive(false); });
}

/// Lists the board for tools: its own object and everything below it.
class HexeAreaController final : public Component {
public:
    std::vector<Ref<Object>> hexList;

private:
    void OnStart() override { Collect(GetObject()); }

    void Collect(Object& object) {
        hexList.emplace_back(&object);
        for (Object* child : object.Children()) Collect(*child);
    }
};
REGISTER_COMPONENT(HexeAreaController);

}  // namespace game::mission_menu
