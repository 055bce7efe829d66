/*
 * Walks an object to a place with a navigation agent that is enabled only between Move and Stop.
 * Update hands Speed and Pause on to the agent, so changes to them take effect during a move.
 */
#include "combat/enemies/navigation_mover.h"

#include "platform/navigation/nav_agent.h"

namespace game::enemies {

REGISTER_COMPONENT(NavigationMover);

Routine WalkTo(Ref<IMoveable> mover, Vec3 position) {
    if (!mover->Move(position)) co_return;
    // Lets a frame pass so that arrival is not judged by what the last move left behind.
    co_await NextFrame();
    co_await Until([mover] { return mover->Complete(); });
}

void NavigationMover::OnCreate() {
    _agent = GetInChildren<NavAgent>();
    // The agent's own setting is only the starting value; from here on Speed overwrites it.
    Speed = _agent->speed;
    _agent->SetEnabled(false);
}

void NavigationMover::Update() {
    if (!_agent->IsEnabled()) return;
    _agent->speed = Pause ? 0 : Speed;
    onSpeedChange.Raise(Length(_agent->Velocity()));
}

float NavigationMover::RemainingDistance() const {
    return _agent->RemainingDistance();
}

bool NavigationMover::Complete() const {
    // While the path is pending, the remaining distance says nothing yet about arrival.
    return !_agent->IsPathPending() && _agent->RemainingDistance() <= _agent->stoppingDistance;
}

bool NavigationMover::Move(Vec3 position) {
    _agent->SetEnabled(true);
    return _agent->SetDestination(position);
}

void NavigationMover::Stop() {
    _agent->SetEnabled(false);
    onSpeedChange.Raise(0);
}

}  // namespace game::enemies
