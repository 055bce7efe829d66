#pragma once

// A bot that plays a level through the pointer alone, with a person's reaction time and a hand of limited speed.

#include <functional>
#include <string>

#include "tools/playtest/driver.h"

namespace playtest {

/// The first three have steady nerves. A `Person` has a person's, and so has the `Reckless` one, who pays no heed to
/// the exposure meter and gets down only to reload.
enum class FightStyle { Head, Body, Exposed, Person, Reckless };

struct FightResult {
    enum class Outcome { Won, Dead, Stopped };

    /// "won 41.3 s, 28 shots, health 150"
    std::string Summary() const;

    Outcome outcome = Outcome::Stopped;
    float seconds = 0;
    int shots = 0;
    int health = 0;
};

/// Waits for a level to be played, closing what is offered before it, and fights until it is won or the player is
/// dead. When `stopWhen` holds first, it returns at once and leaves the finger where it is. Fails when it is stuck.
/// With a `mark` it shoots at the object of that name instead of the enemy.
FightResult Fight(Driver& driver, FightStyle style, const std::function<bool()>& stopWhen = {}, std::string mark = {});

}  // namespace playtest
