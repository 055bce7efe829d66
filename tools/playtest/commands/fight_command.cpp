#include "platform/core/variable.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"

namespace playtest {

PLAYTEST_COMMAND("fight", "[head|body|exposed [until NAME VALUE]]") {
    const int style = arguments.IsEmpty() ? 0 : arguments.Choice({"head", "body", "exposed"});
    std::function<bool()> stopWhen;
    if (!arguments.IsEmpty()) {
        arguments.Choice({"until"});
        const std::string name = arguments.Word(), value = arguments.Word();
        stopWhen = [name, value] { return SharedText(name) == value; };
    }
    Report(Fight(driver, static_cast<FightStyle>(style), stopWhen).Summary());
}

}  // namespace playtest
