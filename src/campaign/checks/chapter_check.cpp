/*
 * Judges levels against each other, where the level check judges one alone. CheckVariety looks for
 * the required kinds of mission within a chapter, and CheckSequence takes the campaign in order,
 * testing the weapon lessons and comparing layouts. Both return their problems as text, and an
 * empty list means that nothing was found.
 */
#include "campaign/checks/chapter_check.h"

#include <set>

#include "campaign/levels/level_controller.h"

namespace game::level_checks {

using weapons::WeaponType;

namespace {

// Indexes from 0 into the campaign's missions, so the sniper lesson is the fifth mission.
constexpr std::size_t RifleLesson = 0, SniperLesson = 4;

/// The covers and the enemies' places to the metre, as seen from the first cover, so that a copy on another lane is the
/// same.
using Layout = std::set<std::array<int, 3>>;

// Points are taken into the first cover's own space and rounded, so (2.3, 0, 7.6) becomes {2, 0,
// 8} wherever the level stands and whichever way it faces. Only the first cover point of each
// enemy counts; spawn points, patrols and allies do not make a layout different. It relies on
// LevelPlan for at least one cover, and at least one cover point for each enemy.
Layout LayoutOf(const LevelPlan& plan) {
    Layout layout;
    const auto add = [&](const Object& point) {
        const Vec3 place = plan.covers.front().Point().InverseTransformPoint(point.Position());
        layout.insert({RoundToInt(place.x), RoundToInt(place.y), RoundToInt(place.z)});
    };
    for (const CoverPlan& cover : plan.covers) {
        add(cover.Point());
        for (const SoldierPlan& enemy : cover.enemies) add(*enemy.covers.front());
    }
    return layout;
}

bool IsMissionWith(const LevelPlan& plan, WeaponType weapon) {
    return !plan.isDefense && plan.level->WeaponToUse == weapon;
}

}  // namespace

// One mission can meet several demands at once, such as a rifle mission that starts by stealth and
// ends at a gun post. An empty chapter gets all five problems.
Problems CheckVariety(std::span<const LevelPlan> chapter) {
    Problems problems;
    const auto expect = [&](std::string_view kind, auto isOfKind) {
        if (std::ranges::none_of(chapter, isOfKind)) problems.push_back(fmt::format("expected {}", kind));
    };
    expect("a rifle mission", [](const LevelPlan& plan) { return IsMissionWith(plan, WeaponType::Rifle); });
    expect("a sniper mission", [](const LevelPlan& plan) { return IsMissionWith(plan, WeaponType::Sniper); });
    expect("a stealth start", [](const LevelPlan& plan) { return plan.level->BeginsByStealth(); });
    expect("a gun post", &LevelPlan::HasGunPost);
    expect("a base defense", &LevelPlan::isDefense);
    return problems;
}

Problems CheckSequence(std::span<const LevelPlan> missions) {
    Problems problems;
    for (const auto& [index, weapon] :
         {std::pair(RifleLesson, WeaponType::Rifle), {SniperLesson, WeaponType::Sniper}}) {
        // A campaign too short to have the mission gets the same problem as one with the wrong
        // weapon there, and the size is tested before the element is read.
        if (index < missions.size() && IsMissionWith(missions[index], weapon)) continue;
        problems.push_back(fmt::format("mission {} must be a {} mission", index, EnumName(weapon)));
    }
    std::map<Layout, std::size_t> firstWith;
    for (std::size_t index = 0; index < missions.size(); ++index) {
        // The map keeps the first mission with a layout, so later copies are all compared with
        // that one: if missions 2, 5 and 9 are alike, both 5 and 9 are reported as repeats of 2.
        const auto [first, isNew] = firstWith.emplace(LayoutOf(missions[index]), index);
        if (!isNew) problems.push_back(fmt::format("mission {} has the layout of mission {}", index, first->second));
    }
    return problems;
}

}  // namespace game::level_checks
