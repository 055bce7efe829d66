/*
 * Plays a number of missions in sequence and reports how each one went. WinMission alternates
 * between the menu and fights until the shared mission index moves; in between, Deploy improves
 * the gear, waits for energy and taps play. Progress is read afresh from shared variables at each
 * step, so nothing here has to track which screen the game is on.
 */
#include "campaign/energy/energy_system.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/input/pointer.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"
#include "tools/playtest/pop_ups.h"
#include "tools/playtest/quartermaster.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

constexpr int MostLosses = 5;
/// A late pop-up may swallow a tap on the play button.
constexpr int MostDeployments = 3 * MostLosses;
constexpr float LongestEnergyWait = 4 * 3600;

// The order matches the choices that the command offers, since the chosen index is cast to this
// type.
enum class Habit { Thrifty, NeverUpgrading, NeverDucking };

class Campaigner {
public:
    Campaigner(Driver& driver, Habit habit) : _driver(driver), _habit(habit) {}

    void WinMission() {
        const int index = _missionIndex.Get();
        const std::string nextWeapon = Asset<game::weapons::WeaponSystem>().UnlockWeaponKey();
        int losses = 0, deployments = 0;
        _purchases = 0;
        FightResult result;
        std::string gear;
        // The training is won without moving the index.
        while (_missionIndex.Get() == index) {
            ReachMenuOrFight();
            // The index may have moved on the way back from a fight, and deploying then would
            // start the next mission.
            if (_missionIndex.Get() != index) break;
            if (!IsFighting()) {
                // Repeated taps and retries after a loss both count, so with a limit of 15 the
                // sixteenth try fails.
                if (++deployments > MostDeployments) Fail("mission {} does not start", index);
                Deploy();
                continue;
            }
            gear = Gear();
            result = Fight(_driver, _habit == Habit::NeverDucking ? FightStyle::Reckless : FightStyle::Person);
            // Only deaths are counted, and the fifth in this mission fails; after another outcome
            // the loop just looks at the index again.
            if (result.outcome == FightResult::Outcome::Dead && ++losses == MostLosses) {
                Fail("mission {} was lost {} times in a row, with {}", index, losses, gear);
            }
        }
        const int fullHealth = Shared<IntVariable>("playerBaseHealth").Get();
        ReachMenuOrFight();
        // "Bought" covers the purchases made before this mission's fights, while "ready" is
        // counted after them, plus one if the next weapon to unlock has changed since the start.
        Report(
            fmt::format("mission {}: {:.1f} s, losses {}, {}, health {}/{}, money {}, gold {}, bought {}, ready {}",
                        index, result.seconds, losses, gear, result.health, fullHealth,
                        Shared<IntVariable>("money").Get(), Shared<IntVariable>("gold").Get(), _purchases,
                        CountReadyUpgrades() + (Asset<game::weapons::WeaponSystem>().UnlockWeaponKey() != nextWeapon)));
    }

private:
    // A stopped clock or a dead player means no fight, even while isPlaying is still set.
    static bool IsFighting() {
        using game::player::CharacterState;
        return Shared<BoolVariable>("isPlaying").Get() && Time::Scale() > 0 &&
               Shared<game::player::CharacterStateVariable>("characterState").Get() != CharacterState::Dead;
    }

    static std::string Gear() {
        using namespace game::weapons;
        const auto& weapons = Asset<WeaponSystem>();
        const std::string& key = weapons.EquippedKey(Shared<WeaponTypeVariable>("currentWeaponType").Get()).Get();
        return fmt::format("{} level {}", key, weapons.GetWeaponInfo(key)->level);
    }

    void ReachMenuOrFight() { ReturnToMissions(_driver, IsFighting); }

    void Deploy() {
        CollectDues(_driver);
        if (_habit != Habit::NeverUpgrading) _purchases += ImproveGear(_driver);
        const auto& energy = Asset<game::energy::EnergySystem>();
        const int cost = Shared<IntVariable>("playEnergyCost").Get();
        _driver.RunUntil([&] { return energy.CanAfford(cost); }, LongestEnergyWait, "energy");
        TryTap(_driver, FindElements("MissionPage.playButton"));
        // The suggestion page may come up in place of the fight, so it gets a second to show
        // before its own play button is tried.
        _driver.RunFor(1);
        TryTap(_driver, FindElements("UpgradeSuggestionPage.playButton"));
    }

    Driver& _driver;
    Habit _habit;
    IntVariable& _missionIndex = Shared<IntVariable>("currentMissionIndex");
    int _purchases = 0;
};

}  // namespace

PLAYTEST_COMMAND("campaign", "N [thrifty|never-upgrading|never-ducking]") {
    const int count = arguments.Integer();
    const int habit = arguments.IsEmpty() ? 0 : arguments.Choice({"thrifty", "never-upgrading", "never-ducking"});
    // A press left over from an earlier command would otherwise last into the campaign.
    if (Pointer::IsHeld()) Use<Pointer>().Release();
    Campaigner campaigner(driver, static_cast<Habit>(habit));
    for (int won = 0; won < count; ++won) campaigner.WinMission();
}

}  // namespace playtest
