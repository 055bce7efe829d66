#pragma once

#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/hits/damage_receiver.h"
#include "tests/support/services_test.h"

namespace game {

/// Level ground in a level that is being played, with no player and no step: whoever stands on it begins at once.
class BattlefieldTest : public ServicesTest {
protected:
    BattlefieldTest() { Shared<BoolVariable>("isPlaying").Set(true); }

    Object* Place(std::string_view path, Vec3 position, std::string_view with = "{}") {
        return Build(fmt::format(R"({{ "template": "{}", "position": [{}, {}, {}], "with": {} }})", path, position.x,
                                 position.y, position.z, with),
                     field);
    }
    /// The enemy of a spawner, started.
    Object* Spawn(Vec3 position, std::string_view with = "{}") {
        Object* spawner = Place("enemies/spawner", position, with);
        spawner->Get<enemies::EnemySpawner>()->Spawn();
        RunFrames();
        return spawner->Find("SpawnPoint")->Child(0);
    }
    static int Health(const Object* object) { return object->Get<hits::DamageReceiver>()->health->Get(); }
    static bool Shoot(Object* object, int damage) {
        return object->Get<hits::DamageReceiver>()->BulletHit(damage, object->Position(), -WorldForward, false,
                                                              WorldForward);
    }
    /// How often the channel is raised from now on.
    const int& Count(std::string_view channel) {
        int& count = _counts.emplace_back();
        Shared<EventChannel>(channel).Listen(field.Get(), [&count] { ++count; });
        return count;
    }

    Ref<Object> field =
        Build(R"({ "components": { "BoxCollider": { "center": [0, -0.5, 0], "size": [90, 1, 90] } } })");
    BoolVariable& alarm = Shared<BoolVariable>("alarm");

private:
    std::deque<int> _counts;
};

}  // namespace game
