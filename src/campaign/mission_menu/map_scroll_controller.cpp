/*
 * Eases the map towards a target position in each LateUpdate. Drags shift the target and start a
 * rest period; once that is over, the target goes back to the chapter's position, if one has been
 * set.
 */
#include "campaign/mission_menu/map_scroll_controller.h"

#include "platform/ui/ui.h"

namespace game::mission_menu {

REGISTER_COMPONENT(MapScrollController);

namespace {

constexpr Vec3 LowestPosition{-1600, 140, 0}, HighestPosition{1600, 2100, 0};
constexpr float LerpFactor = 5;
constexpr float RestSeconds = 3;
constexpr float SamePlace = 0.01F;

}  // namespace

void MapScrollController::Describe(Fields& fields) {
    fields.Child("dragArea", dragArea, "Sea");
}

void MapScrollController::OnCreate() {
    _targetPosition = GetObject().Position();
    auto* area = dragArea->Get<PointerArea>();
    // While the map still trails an earlier drag, this brings the target back to where the map is,
    // so the next drag does not start from the point it was gliding to.
    area->onDown.Listen(this, [this](Vec2) { SetTargetPosition(GetObject().Position()); });
    area->onDrag.Listen(this, &MapScrollController::OnDrag);
}

void MapScrollController::OnDrag(Vec2 delta) {
    SetTargetPosition(_targetPosition + Vec3(delta, 0));
    _moveToChapterTime = Time::PreciseNow() + RestSeconds;
}

void MapScrollController::SetChapterPosition(Vec3 position) {
    _chapterPosition = position;
    SetTargetPosition(position);
}

// Limits each axis by itself: x 2000 becomes 1600, y 0 becomes 140, and z is always 0.
void MapScrollController::SetTargetPosition(Vec3 position) {
    _targetPosition = glm::clamp(position, LowestPosition, HighestPosition);
}

void MapScrollController::LateUpdate() {
    if (_chapterPosition && Time::PreciseNow() >= _moveToChapterTime) _targetPosition = *_chapterPosition;
    const Vec3 position = GetObject().Position();
    if (Distance(position, _targetPosition) < SamePlace) return;
    // Covers about 8% of the remaining way in a frame of 1/60 second. The clamp keeps frames
    // longer than 0.2 seconds from overshooting.
    GetObject().SetPosition(glm::mix(position, _targetPosition, Clamp01(Time::Delta() * LerpFactor)));
}

}  // namespace game::mission_menu
