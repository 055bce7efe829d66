/*
 * Draws the numbers that decide how quickly and how precisely the bot plays. The constructor seeds
 * a person's generator and makes the first draw; Recover then renews his times and his choice of
 * target, and Tremble shifts his aim frame by frame. With steady nerves all of them return early,
 * and the defaults in the header stand.
 */
#include "tools/playtest/nerves.h"

#include <algorithm>
#include <limits>

namespace playtest {
namespace {

struct Span {
    float least, most;
};

constexpr Span ReactionTime{0.4F, 0.9F};
constexpr Span SwitchTime{0.25F, 0.5F};
// A negative draw gets him down early, by up to 0.3 s.
constexpr Span Lateness{-0.3F, 1.4F};
constexpr Span ScopeTime{0.7F, 1.3F};
constexpr Span DriftTime{0.25F, 0.6F};
constexpr float Gain = 0.14F;
constexpr float HeadShare = 0.6F;
/// About twenty pixels in a window of the usual size.
constexpr float WidestError = 0.018F;
/// A second.
constexpr float DriftRate = 6;

float Draw(Random& random, Span span) {
    return random.Range(span.least, span.most);
}

}  // namespace

Nerves::Nerves(bool isPerson) : _isPerson(isPerson) {
    if (!isPerson) return;
    // Takes one number from the game's source; his later draws come from his own generator.
    _random.Seed(static_cast<std::uint64_t>(GameRandom().Range(0, std::numeric_limits<int>::max())));
    gain = Gain;
    Recover();
}

void Nerves::Recover() {
    if (!_isPerson) return;
    reactionTime = Draw(_random, ReactionTime);
    switchTime = Draw(_random, SwitchTime);
    lateness = Draw(_random, Lateness);
    scopeTime = Draw(_random, ScopeTime);
    aimsAtHead = _random.Value() < HeadShare;
}

void Nerves::Tremble(float seconds) {
    if (!_isPerson) return;
    _untilNextDrift -= seconds;
    if (_untilNextDrift <= 0) {
        _untilNextDrift = Draw(_random, DriftTime);
        _drift = _random.InsideUnitCircle() * WidestError;
    }
    // Closes a share of the gap, a tenth in a frame of 1/60 s. The cap stops a frame longer than
    // 1/6 s from overshooting.
    aimError += (_drift - aimError) * std::min(1.0F, DriftRate * seconds);
}

}  // namespace playtest
