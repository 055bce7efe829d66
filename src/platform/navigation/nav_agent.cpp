/*
 * Moves an object along the corners of a path, one step for each call of Advance by Navigation.
 * While enabled, the agent is listed there by raw pointer. SetDestination stores the path in
 * reverse, Advance takes corners off the back as they are passed, and RemainingDistance measures
 * what is left. Steering and distances are horizontal; height follows the scenery under the feet.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/navigation.h"

namespace platform {
namespace {

/// How far above or below its feet the next foothold may lie.
constexpr float StepReach = 0.6F;
/// Metres a second; a kerb is climbed over a few frames.
constexpr float ClimbSpeed = 4;

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("acceleration", acceleration);
    fields.Add("angularSpeed", angularSpeed);
    fields.Add("stoppingDistance", stoppingDistance);
}

void NavAgent::OnEnable() {
    Use<Navigation>()._agents.push_back(this);
}

void NavAgent::OnDisable() {
    // Navigation calls Advance through this list, so an agent must leave it before it goes away.
    std::erase(Use<Navigation>()._agents, this);
    Halt();
}

void NavAgent::Halt() {
    _corners.clear();
    _velocity = Vec3(0);
    _isPathPending = false;
}

bool NavAgent::SetDestination(Vec3 destination) {
    const auto path =
        IsActiveAndEnabled() ? Use<Navigation>().FindPath(GetObject().Position(), destination) : std::nullopt;
    if (!path || path->corners.empty()) {
        Halt();
        return false;
    }
    // Reversed, the next corner can be popped off the back and the destination is _corners[0]. The
    // velocity is kept, so a new destination does not break the stride.
    _corners.assign(path->corners.rbegin(), path->corners.rend());
    // The walkable ground keeps clear of walls, but a place behind a cover is meant exactly.
    if (path->isComplete && Navigation::GroundHeight({destination.x, _corners[0].y, destination.z}, StepReach)) {
        _corners[0] = {destination.x, _corners[0].y, destination.z};
    }
    _isPathPending = true;
    return true;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = GetObject().Position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); from = *corner++) {
        distance += Length(Level(*corner - from));
    }
    return distance;
}

void NavAgent::Advance(float seconds) {
    _isPathPending = false;
    if (seconds <= 0) return;
    const float remaining = RemainingDistance();
    if (remaining <= stoppingDistance) return Halt();

    // The highest speed from which the agent can still stop in the distance left. At an
    // acceleration of 12, a speed of 1.3 starts to fall about 0.07 m before the end.
    const float brakingSpeed = std::sqrt(2 * acceleration * remaining);
    const float pace = MoveTowards(Length(_velocity), std::min(speed, brakingSpeed), acceleration * seconds);
    Object& object = GetObject();
    Vec3 position = object.Position(), heading{0};
    // One stride may pass several corners; what is left after each carries over to the next leg.
    for (float stride = pace * seconds; stride > 0 && !_corners.empty();) {
        const Vec3 way = _corners.back() - position;
        const float length = Length(Level(way));
        heading = Normalized(Level(way));
        if (length > stride) {
            position += way * (stride / length);
            break;
        }
        position += Level(way);
        stride -= length;
        _corners.pop_back();
    }
    // The search starts from the height before the move. Where ground is found, its height
    // replaces any change made along the path; at 60 frames a second the climb is at most 0.067 m
    // a frame, so a 0.2 m kerb takes three.
    const float height = object.Position().y;
    if (const auto ground = Navigation::GroundHeight({position.x, height, position.z}, StepReach)) {
        position.y = MoveTowards(height, *ground, ClimbSpeed * seconds);
    }
    _velocity = heading * pace;
    object.SetPosition(position);
    // Without a stride there is no direction to face, and the rotation stays.
    if (heading != Vec3(0)) {
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
}

}  // namespace platform
