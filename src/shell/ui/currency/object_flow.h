#pragma once

#include "shell/game.h"
#include "shell/util/object_pool.h"

namespace game::ui {

using CoinPool = util::ObjectPool<Ref<Object>>;

/// One coin on one leg of its way.
struct FlowObject {
    enum class State { Explosion, Flow, Delay };

    void Init(const Curve& legCurveX, const Curve& legCurveY, Vec3 from, Vec3 to, float seconds);
    /// True once it has arrived.
    bool Move();

    Ref<Object> transform;
    CoinPool* pool = nullptr;
    Vec3 startPosition{0};
    Vec3 target{0};
    const Curve* curveX = nullptr;
    const Curve* curveY = nullptr;
    float progress = 0;
    float duration = 0;
    double delayEndTime = 0;
    State state = State::Explosion;
};

/// Bursts coins out of its own position and flies them into `Target`, one after another. Place "shell/coin_flow".
class ObjectFlow final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops a running flight first. A flight without coins ends at once.
    void Flow(Callback<> onEnd = {});
    /// Joins a running flight and replaces its end action.
    void Fill(Callback<> onEnd = {});
    /// Ends a running flight now, with its end action.
    void Stop();
    /// Takes the coins out of the air, without it.
    void Clear();

    /// "shell/coins/money", "shell/coins/gold" or "shell/coins/resource"; may be changed between flights.
    TemplatePath Projectile;
    int ProjectileAmount = 0;
    Ref<Object> Target;

private:
    void OnCreate() override { SetEnabled(false); }
    void Update() override;
    /// True once it has landed.
    bool Advance(FlowObject& coin, int place);
    CoinPool& PoolOf(const std::string& coinTemplate);
    void Recycle(const FlowObject& coin);
    void End();

    /// Flights a second: the flight leg lasts between 1 / MaxSpeed and 1 / MinSpeed seconds.
    float MinSpeed = 1;
    float MaxSpeed = 1;
    /// The hold for each place in the list.
    float DelayDuration = 0;
    float ExplosionSpeed = 1;
    float SpreadRadius = 0;
    Curve ExplosionCurveX, ExplosionCurveY, FlowCurveX, FlowCurveY;

    std::vector<FlowObject> _projectiles;
    std::map<std::string, CoinPool> _pools;
    Callback<> _onEnd;
};

}  // namespace game::ui
