/*
 * Shows one key place as filled or empty, and fills a row of them from the left up to a count.
 */
#include "economy/chest_room/key_slot_view.h"

#include "platform/particles/particle_emitter.h"
#include "platform/ui/ui.h"

namespace game::chest_room {

REGISTER_COMPONENT(KeySlotView);

void KeySlotView::ShowCount(const std::vector<Ref<KeySlotView>>& slots, int keys) {
    for (int place = 0; KeySlotView * slot : slots) slot->SetFilled(place++ < keys);
}

void KeySlotView::Describe(Fields& fields) {
    fields.Child("keyImage", keyImage);
    fields.Child("keyFlowTarget", keyFlowTarget, "KeyImage");
    fields.Child("keyFillParticle", keyFillParticle);
}

void KeySlotView::SetFilled(bool isFilled) {
    keyImage->color = isFilled ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    IsFilled = isFilled;
    // Plays on every call with true, so ShowCount also replays it on slots that were already
    // filled.
    if (isFilled) keyFillParticle->Play();
}

}  // namespace game::chest_room
