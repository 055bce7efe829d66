/*
 * Passes presses, drags and releases from the PointerArea on the same object to the turntable,
 * which must be set before the first touch.
 */
#include "roster/base/base_building_rotator.h"

#include "platform/ui/ui.h"
#include "roster/previews/model_view_rotator.h"

namespace game::base {

REGISTER_COMPONENT(BaseBuildingRotator);

void BaseBuildingRotator::OnCreate() {
    PointerArea& area = *Get<PointerArea>();
    area.onDown.Listen(this, [this] { rotator->Hold(); });
    area.onDrag.Listen(this, [this](Vec2 delta) { rotator->Drag(-delta); });
    area.onUp.Listen(this, [this] { rotator->Release(); });
}

}  // namespace game::base
