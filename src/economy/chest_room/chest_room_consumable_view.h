#pragma once

#include "shell/ui/page.h"

namespace game::chest_room {

/// The grenade and medkit counters, which wait beside the screen and slide in whenever their count rises.
class ChestRoomConsumableView final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    Ref<Object> grenadeFlowTarget, medKitFlowTarget;
};

}  // namespace game::chest_room
