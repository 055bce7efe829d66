#include <map>
#include <set>

#include "combat/allies/support_soldier.h"
#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/volley_gun.h"
#include "combat/player/character_state.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/gun_config.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"

namespace playtest {
namespace {

/// Nearer than this, between the feet of two men who stand on one level, their bodies pass through each other.
constexpr float TooClose = 0.4F;
/// Further apart in height than this, one stands on a perch over the other.
constexpr float OneLevel = 1.2F;
/// The middle of a trunk, and how much of it must be inside scenery to be seen there.
constexpr float Trunk = 0.1F;
constexpr float CanvasWidth = 1440, CanvasHeight = 2960;
/// Seconds: what lasts no longer is a stride or a pose on its way, and is not reported.
constexpr float Fleeting = 0.1F;

struct Man {
    const Object* root = nullptr;
    std::string name;
};

/// Something out of place that lasts for a while: reported once, when it is over.
struct Episode {
    /// How near the two men came; negative for one man inside scenery.
    float since = 0, until = 0, nearest = 0;
    int frames = 0, framesInView = 0;
    Vec3 at{0};
    std::string states;
    bool isPictured = false;
};

bool IsInView(const Object& root) {
    const Camera* camera = Camera::Main();
    const Object* hips = root.Find("rigbone_hips");
    if (!camera || !hips) return false;
    const Vec3 screen = camera->WorldToScreen(hips->Position());
    return screen.z > 0 && screen.x >= 0 && screen.x <= CanvasWidth && screen.y >= 0 && screen.y <= CanvasHeight;
}

std::string StateOf(const Object& root) {
    const auto* ai = root.Get<game::enemies::EnemyAIController>();
    return ai ? std::string(EnumName(ai->State())) : "";
}

std::vector<Man> LivingMen() {
    std::vector<Man> men;
    for (const auto* enemy : FindComponents<game::enemies::EnemyController>()) {
        if (enemy->health->Get() > 0) men.push_back({&enemy->GetObject(), enemy->GetObject().Path()});
    }
    for (const auto* ally : FindComponents<game::allies::SupportSoldier>()) {
        if (ally->health->Get() > 0) men.push_back({&ally->GetObject(), ally->GetObject().Path()});
    }
    if (const auto* player = game::player::PlayerController::Instance()) {
        men.push_back({&player->GetObject(), "the player"});
    }
    return men;
}

/// The scenery that a man's trunk is inside, if any.
const Object* SceneryAround(const Object& root) {
    const LayerMask scenery = LayerMask::Of({"Default", "Prop"});
    for (const std::string_view bone : {"rigbone_hips", "rigbone_spine"}) {
        const Object* found = root.Find(bone);
        if (!found) continue;
        const Vec3 middle = found->TransformPoint({0, bone == "rigbone_spine" ? 0.22F : 0, 0});
        for (const auto& inside : Use<Physics>().OverlapSphere(middle, Trunk, scenery, Triggers::Ignore)) {
            if (inside) return &inside->GetObject();
        }
    }
    return nullptr;
}

class Watch {
public:
    explicit Watch(std::string prefix) : _prefix(std::move(prefix)) {}

    void Look() {
        const std::vector<Man> men = LivingMen();
        std::set<std::string> now;
        for (std::size_t i = 0; i < men.size(); ++i) {
            const Vec3 a = men[i].root->Position();
            for (std::size_t j = i + 1; j < men.size(); ++j) {
                const Vec3 b = men[j].root->Position();
                const float apart = Length(Vec3(a.x - b.x, 0, a.z - b.z));
                if (apart >= TooClose || std::abs(a.y - b.y) > OneLevel) continue;
                Note(now, fmt::format("{} and {}", men[i].name, men[j].name), apart, a,
                     IsInView(*men[i].root) && IsInView(*men[j].root),
                     fmt::format("{}/{}", StateOf(*men[i].root), StateOf(*men[j].root)));
            }
            if (const Object* inside = SceneryAround(*men[i].root)) {
                Note(now, fmt::format("{} inside {}", men[i].name, inside->Path()), -1, a, IsInView(*men[i].root),
                     StateOf(*men[i].root));
            }
        }
        HookGuns();
        // The player's and the allies' guns, while they lean out.
        for (const auto* gun : FindComponents<game::weapons::GunConfig>()) {
            const auto* player = gun->GetObject().GetInParent<game::player::PlayerController>();
            const auto* ally = gun->GetObject().GetInParent<game::allies::SupportSoldier>();
            const bool isAiming =
                player ? Shared<game::player::CharacterStateVariable>("characterState").Get() ==
                             game::player::CharacterState::Aim
                       : ally && ally->health->Get() > 0 && ally->CurrentState() == game::player::CharacterState::Aim;
            if (!isAiming || !gun->muzzlePoint) continue;
            const std::string what = Barrel(gun->GetObject(), gun->muzzlePoint->Position());
            if (what.empty()) continue;
            const Object& holder = player ? player->GetObject() : ally->GetObject();
            Note(now, fmt::format("the gun of {} {}", player ? "the player" : holder.Path(), what), -1,
                 holder.Position(), IsInView(holder), "");
        }
        for (auto it = _open.begin(); it != _open.end();) {
            if (now.contains(it->first)) {
                ++it;
                continue;
            }
            Close(it->first, it->second);
            it = _open.erase(it);
        }
    }

    void Finish() {
        for (const auto& [what, episode] : _open) Close(what, episode);
        _open.clear();
    }

    int Count() const { return _count; }
    int Seen() const { return _seen; }

private:
    void Note(std::set<std::string>& now, const std::string& what, float apart, Vec3 at, bool isInView,
              const std::string& states) {
        now.insert(what);
        Episode& episode =
            _open.try_emplace(what, Episode{Time::Now(), Time::Now(), apart, 0, 0, at, states}).first->second;
        episode.until = Time::Now();
        episode.nearest = std::min(episode.nearest, apart);
        ++episode.frames;
        if (isInView) ++episode.framesInView;
        if (isInView && !episode.isPictured && episode.until - episode.since >= Fleeting && !_prefix.empty()) {
            episode.isPictured = true;
            Use<Graphics>().SavePng(fmt::format("{}-{}.png", _prefix, ++_pictures));
        }
        if (episode.states.find(states) == std::string::npos) episode.states += " " + states;
    }

    void Close(const std::string& what, const Episode& episode) {
        if (episode.until - episode.since < Fleeting) return;
        ++_count;
        if (episode.framesInView > 0) ++_seen;
        const std::string nearest = episode.nearest < 0 ? "" : fmt::format(", nearest {:.2f} m", episode.nearest);
        Report(fmt::format("{:.1f} s for {:.2f} s at {:.1f} {:.1f} {:.1f}: {}{}, {} of {} frames in view, {}",
                           episode.since, episode.until - episode.since, episode.at.x, episode.at.y, episode.at.z, what,
                           nearest, episode.framesInView, episode.frames, episode.states));
    }

    /// A shot is fired from inside a wall, or through one, when something solid lies between the shooter's chest
    /// and his muzzle.
    void HookGuns() {
        for (auto* gun : FindComponents<game::enemies::VolleyGun>()) {
            if (!_hooked.insert(gun->GetObject().Id()).second) continue;
            gun->gunConfig->FireEvent.Listen(gun, [this, gun] { CheckMuzzle(*gun); });
        }
    }

    void CheckMuzzle(const game::enemies::VolleyGun& gun) {
        const Vec3 muzzle = gun.MuzzlePosition();
        const std::string what = Barrel(gun.GetObject(), muzzle);
        if (what.empty()) return;
        ++_count;
        Report(fmt::format("{:.1f} s at {:.1f} {:.1f} {:.1f}: {} fires {}", Time::Now(), muzzle.x, muzzle.y, muzzle.z,
                           gun.GetObject().Path(), what));
    }

    /// Whether a gun pokes into or through scenery, from its holder's chest to its muzzle.
    static std::string Barrel(const Object& gun, Vec3 muzzle) {
        const Object* chest = nullptr;
        for (const Object* up = &gun; up && !chest; up = up->Parent()) chest = up->Find("rigbone_chest");
        if (!chest) return {};
        const Vec3 from = chest->Position();
        const LayerMask scenery = LayerMask::Of({"Default", "Prop"});
        std::string what;
        if (const auto hit =
                Use<Physics>().Raycast(from, muzzle - from, Distance(from, muzzle), scenery, Triggers::Ignore)) {
            what = fmt::format("through {}", hit->object->Path());
        }
        for (const auto& inside : Use<Physics>().OverlapSphere(muzzle, 0.02F, scenery, Triggers::Ignore)) {
            if (inside) what = fmt::format("inside {}", inside->GetObject().Path());
        }
        return what;
    }

    std::string _prefix;
    std::map<std::string, Episode> _open;
    std::set<std::uint64_t> _hooked;
    int _count = 0, _seen = 0, _pictures = 0;
};

}  // namespace

/// Plays as `fight head` (or `fight person`) and reports, once each is over, every time for a tenth of a second or more
/// two living men stood inside each other, one's trunk was inside scenery, or the gun of the player or an ally who
/// leans out poked into or through it; and every shot that an enemy fired so. Each with when, for how long, where,
/// how many of its frames showed it on the screen, and the enemies' states. With a prefix it saves the screen as each
/// such time has lasted a tenth of a second in view, as `PREFIX-N.png`.
PLAYTEST_COMMAND("crowding", "[head|person] [PREFIX]") {
    const std::string first = arguments.Word("");
    const bool isPerson = first == "person";
    Watch watch(first == "head" || isPerson ? arguments.Word("") : first);
    const FightResult result = Fight(driver, isPerson ? FightStyle::Person : FightStyle::Head, [&] {
        watch.Look();
        return false;
    });
    watch.Finish();
    Report(fmt::format("{}; {} out of place, {} of them in view", result.Summary(), watch.Count(), watch.Seen()));
}

}  // namespace playtest
