/*
 * Plants a case's save and remote values before booting, so that the game meets them while it
 * starts. It then makes for the menu, tries the visit and runs a short script there. Text of the
 * wrong shape is turned away before anything is written.
 */
#include "tools/playtest/saved_case.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/key_value_store.h"
#include "platform/services/local/file_remote_config.h"
#include "tools/playtest/command.h"
#include "tools/playtest/pop_ups.h"
#include "tools/playtest/script.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void WriteSave(const Json& rows) {
    KeyValueStore& store = Use<KeyValueStore>();
    for (const auto& [key, value] : rows.items()) {
        // Whole numbers are stored as such and the rest as text: true becomes "true", and a string
        // goes in without quotes.
        value.is_number_integer() ? store.SetInt(key, value.get<int>()) : store.SetString(key, TextOf(value));
    }
}

void DeliverRemote(Json values) {
    for (Json& value : values) {
        if (value.is_structured()) value = value.dump();
    }
    auto& config = dynamic_cast<FileRemoteConfig&>(Use<RemoteConfig>());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Poll runs.
    std::ofstream(config.File()) << values;
    config.Poll();
}

}  // namespace

bool PlayCase(Driver& driver, std::string_view text) {
    Json parts = Json::parse(text, nullptr, false);
    // Malformed text parses to a value that is no object, and a missing member reads as null, so
    // both end here without an exception.
    if (!parts.is_object() || !parts["save"].is_object() || !parts["remote"].is_object()) return false;
    WriteSave(parts["save"]);
    DeliverRemote(parts["remote"]);
    driver.Boot();

    // A new player starts in a level.
    ReturnToMissions(driver, [] { return Shared<BoolVariable>("isPlaying").Get(); });
    const std::string visit = parts["visit"].is_string() ? parts["visit"].get<std::string>() : "";
    if (!visit.empty()) TryTap(driver, FindElements(visit));
    std::istringstream script("wait 0.5\nmonkey 3\nbackground");
    if (!RunScript(driver, script, "case")) Fail("the visit to {} failed", visit);
    return true;
}

PLAYTEST_PREPARATION("case", "FILE") {
    const std::string name = arguments.Rest();
    std::ostringstream text;
    text << std::ifstream(name).rdbuf();
    if (!PlayCase(driver, text.str())) Fail("{} holds no case", name);
}

}  // namespace playtest
