/*
 * Both commands give control to Fight together with a closure that tells it when to stop: one
 * compares a shared variable's text with a wanted value, the other watches a flag that an event
 * listener sets.
 */
#include "platform/core/variable.h"
#include "platform/input/pointer.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"

namespace playtest {

PLAYTEST_COMMAND("fight", "[head|body|exposed|person|reckless [until NAME VALUE]]") {
    const int style = arguments.IsEmpty() ? 0 : arguments.Choice({"head", "body", "exposed", "person", "reckless"});
    std::function<bool()> stopWhen;
    if (!arguments.IsEmpty()) {
        arguments.Choice({"until"});
        const std::string name = arguments.Word(), value = arguments.Word();
        stopWhen = [name, value] { return SharedText(name) == value; };
    }
    // The cast needs the words passed to Choice to stay in the order of FightStyle's enumerators.
    Report(Fight(driver, static_cast<FightStyle>(style), stopWhen).Summary());
}

PLAYTEST_COMMAND("shoot", "OBJECT until CHANNEL") {
    const std::string mark = arguments.Word();
    arguments.Choice({"until"});
    const std::string channel = arguments.Word();
    Owner listener;
    bool isRaised = false;
    Shared<EventChannel>(channel).Listen(&listener, [&] { isRaised = true; });
    const FightResult result = Fight(driver, FightStyle::Body, [&] { return isRaised; }, mark);
    // The fight can also end without the event, so the flag decides here and not the return.
    if (!isRaised) Fail("{} was not raised: {}", channel, result.Summary());
    Use<Pointer>().Release();
}

}  // namespace playtest
