/*
 * Turns a level template into a LevelPlan of covers, enemies, allies and key crates, without
 * playing it. The constructor finds the parts by component type or by the names of child objects,
 * and throws ContentError where a part is missing that the checks rely on. A base defense takes
 * its men from lists of covers under the root, other levels from the spawners. The plan holds
 * pointers into the template and copies no objects.
 */
#include "campaign/checks/level_plan.h"

#include "campaign/levels/base_defense_level_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/allies/support_soldier_spawner.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/point_container.h"

namespace game::level_checks {
namespace {

/// What an agent's body adds to the camera's place, towards the side on which he leans out.
constexpr float AgentCameraOffset = 0.4F;

// A missing container counts as an empty list, so PatrolPoints may be left out, while a spawner
// without a SpawnPoint or any CoverPoints throws. Code that uses these plans can therefore take
// the first or last cover point without a test.
template <class Spawner>
std::vector<SoldierPlan> SpawnedBelow(const Object& root) {
    std::vector<SoldierPlan> soldiers;
    for (const Spawner* spawner : root.GetAllInChildren<Spawner>()) {
        const Object& object = spawner->GetObject();
        const auto pointsOf = [&](std::string_view name) {
            const Object* container = object.Find(name);
            return container ? container->Children() : std::vector<Object*>();
        };
        soldiers.push_back({object.Find("SpawnPoint"), pointsOf("CoverPoints"), pointsOf("PatrolPoints")});
        if (!soldiers.back().spawn || soldiers.back().covers.empty()) {
            throw ContentError(object.Path() + " needs a SpawnPoint and CoverPoints");
        }
    }
    return soldiers;
}

// Each cover info gives one soldier whose only cover point is the info's own object, with no
// patrol. Without the container the list is empty, so a base defense may do without SupportCovers.
std::vector<SoldierPlan> DefendersOf(const Object* container) {
    std::vector<SoldierPlan> soldiers;
    if (!container) return soldiers;
    for (const auto* cover : container->GetAllInChildren<levels::BaseDefenseCoverInfo>()) {
        soldiers.push_back({cover->spawnPoint, {&cover->GetObject()}, {}});
    }
    return soldiers;
}

}  // namespace

Vec3 CoverPlan::Eye() const {
    const level_flow::CoverModel& model = subStep->coverModel;
    // Added in the cover's own space, before the transform, so the offset turns with the cover:
    // leaning right moves the camera 0.4 along the cover's x axis, leaning left as far the other
    // way.
    const Vec3 aside = WorldRight * (model.isRight ? AgentCameraOffset : -AgentCameraOffset);
    return Point().TransformPoint(model.coverCameraFollowPosition + aside);
}

LevelPlan::LevelPlan(std::string_view path) {
    const Object& root = InspectTemplate(path);
    level = root.Get<levels::LevelController>();
    if (!level) throw ContentError(fmt::format("{} is no level", path));
    isDefense = root.Get<levels::BaseDefenseLevelController>() != nullptr;

    for (const auto* subStep : root.GetAllInChildren<levels::SubStep>()) {
        subStep->Check();
        covers.push_back({subStep, subStep->movementPoints->GetObject().Children(),
                          isDefense ? DefendersOf(root.Find("EnemyCovers"))
                                    : SpawnedBelow<enemies::EnemySpawner>(subStep->GetObject())});
    }
    // Later checks take the first and the last cover without asking whether there is one.
    if (covers.empty()) throw ContentError(fmt::format("{} has no cover", path));
    allies = isDefense ? DefendersOf(root.Find("SupportCovers")) : SpawnedBelow<allies::SupportSoldierSpawner>(root);
    for (const Component* component : root.GetAllInChildren<Component>()) {
        // Compared by name, so this code does not need the component's type. Each crate found is
        // listed, which lets the level check report none as well as too many.
        if (ComponentTypeName(*component) == "KeyCrateController") keyCrates.push_back(&component->GetObject());
    }
}

bool LevelPlan::HasGunPost() const {
    return std::ranges::any_of(covers, [](const CoverPlan& cover) { return cover.subStep->coverModel.isMachinegun; });
}

}  // namespace game::level_checks
