/*
 * Moves a batch of pooled coins through a burst to random points near the origin, a wait that
 * grows with the coin's place in the list, and a flight to the target. Fill adds coins and enables
 * the component, Update advances them and drops those that have landed, and End disables it and
 * runs the stored action.
 */
#include "shell/ui/currency/object_flow.h"

namespace game::ui {

REGISTER_COMPONENT(ObjectFlow);

namespace {
constexpr float ArrivalDistance = 0.01F;
/// Amounts come from saves and the remote configuration; past this many icons more only cost time.
constexpr int MostProjectiles = 1000;
}  // namespace

void FlowObject::Init(const Curve& legCurveX, const Curve& legCurveY, Vec3 from, Vec3 to, float seconds) {
    curveX = &legCurveX;
    curveY = &legCurveY;
    startPosition = from;
    target = to;
    duration = seconds;
    progress = 0;
    transform->SetPosition(from);
}

bool FlowObject::Move() {
    const float t = Clamp01(progress);
    // Each axis has its own curve, so the path can bend: from (0, 0) to (10, 20), shares of 0.5
    // and 0.25 give (5, 5). The z share is 0, so a coin keeps its starting depth.
    const Vec3 share(curveX->Evaluate(t), curveY->Evaluate(t), 0);
    const Vec3 position = startPosition + share * (target - startPosition);
    transform->SetPosition(position);
    return t >= 1 || Distance(position, target) < ArrivalDistance;
}

void ObjectFlow::Describe(Fields& fields) {
    fields.Require("Projectile", Projectile);
    fields.Add("ProjectileAmount", ProjectileAmount);
    fields.Add("Target", Target);
    fields.Add("MinSpeed", MinSpeed);
    fields.Add("MaxSpeed", MaxSpeed);
    fields.Add("DelayDuration", DelayDuration);
    fields.Add("ExplosionSpeed", ExplosionSpeed);
    fields.Add("SpreadRadius", SpreadRadius);
    fields.Add("ExplosionCurveX", ExplosionCurveX);
    fields.Add("ExplosionCurveY", ExplosionCurveY);
    fields.Add("FlowCurveX", FlowCurveX);
    fields.Add("FlowCurveY", FlowCurveY);
}

void ObjectFlow::Flow(Callback<> onEnd) {
    Stop();
    Fill(std::move(onEnd));
}

void ObjectFlow::Fill(Callback<> onEnd) {
    _onEnd = std::move(onEnd);
    const Vec3 origin = GetObject().Position();
    for (int i = 0; i < std::min(ProjectileAmount, MostProjectiles); ++i) {
        const float dx = GameRandom().Range(-SpreadRadius, SpreadRadius);
        const float dy = GameRandom().Range(-SpreadRadius, SpreadRadius);
        FlowObject& coin = _projectiles.emplace_back();
        coin.pool = &PoolOf(Projectile);
        coin.transform = coin.pool->Get();
        coin.transform->SetActive(true);
        coin.Init(ExplosionCurveX, ExplosionCurveY, origin, origin + Vec3(dx, dy, 0), 1 / ExplosionSpeed);
    }
    // With no coins there is nothing for Update to finish, so the action runs here. Coins of an
    // earlier flight keep the list filled and the action waiting.
    if (_projectiles.empty()) return End();
    SetEnabled(true);
}

void ObjectFlow::Stop() {
    if (_projectiles.empty()) return;
    Clear();
    End();
}

void ObjectFlow::Clear() {
    for (const FlowObject& coin : _projectiles) Recycle(coin);
    _projectiles.clear();
    SetEnabled(false);
}

void ObjectFlow::Update() {
    std::size_t flying = 0;
    // Closes gaps in place and keeps the order: if the second of three coins lands, the third
    // moves to place 1. The write index never passes the read index, so no coin is overwritten
    // before it is read.
    for (FlowObject& coin : _projectiles) {
        if (Advance(coin, static_cast<int>(flying))) {
            Recycle(coin);
        } else {
            _projectiles[flying++] = coin;
        }
    }
    _projectiles.resize(flying);
    if (flying == 0) End();
}

bool ObjectFlow::Advance(FlowObject& coin, int place) {
    coin.progress += Time::RealDelta() / coin.duration;
    switch (coin.state) {
        case FlowObject::State::Explosion:
            if (coin.Move()) {
                coin.state = FlowObject::State::Delay;
                // With a DelayDuration of 0.1, the coins at places 0, 1 and 2 wait 0, 0.1 and 0.2
                // seconds.
                coin.delayEndTime = Time::PreciseNow() + DelayDuration * static_cast<float>(place);
            }
            return false;
        case FlowObject::State::Delay:
            if (Time::PreciseNow() >= coin.delayEndTime) {
                const Vec3 from = coin.transform->Position();
                coin.state = FlowObject::State::Flow;
                // Without a target the leg starts and ends at one point, so the next Move reports
                // arrival. Speeds of 1 and 2 give a leg of 0.5 to 1 second.
                coin.Init(FlowCurveX, FlowCurveY, from, Target ? Target->Position() : from,
                          GameRandom().Range(1 / MaxSpeed, 1 / MinSpeed));
            }
            return false;
        case FlowObject::State::Flow:
            // Read again at each update, so the coins follow a target that moves.
            if (Target) coin.target = Target->Position();
            return coin.Move();
    }
    return true;
}

CoinPool& ObjectFlow::PoolOf(const std::string& coinTemplate) {
    const auto create = [this, coinTemplate] { return Ref<Object>(Instantiate(coinTemplate, &GetObject())); };
    // Map entries keep their address when others are added, so the pool pointers held by flying
    // coins stay valid after Projectile changes.
    return _pools.try_emplace(coinTemplate, create).first->second;
}

void ObjectFlow::Recycle(const FlowObject& coin) {
    coin.transform->SetActive(false);
    coin.pool->Return(coin.transform);
}

void ObjectFlow::End() {
    SetEnabled(false);
    // Taken out of the member before the call, so the action runs once and may itself start a new
    // flight with another action.
    std::exchange(_onEnd, {})();
}

}  // namespace game::ui
