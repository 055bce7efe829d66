#include <fstream>

#include "platform/services/key_value_store.h"
#include "platform/services/local/file_remote_config.h"
#include "platform/services/local/local_adverts.h"
#include "platform/services/local/local_dialogs.h"
#include "platform/services/localization.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

template <class Local, class Service>
Local& UseLocal() {
    // The cast is to a reference, so it throws std::bad_cast if the service in use is not the
    // local kind.
    return dynamic_cast<Local&>(Use<Service>());
}

/// The values that the script has given so far, as JSON texts.
struct ScriptedRemoteValues final : Module {
    std::map<std::string, std::string> byKey;
};

}  // namespace

// So that an advert never holds up a script that is about something else.
PLAYTEST_SET_UP(Adverts) {
    UseLocal<LocalAdverts, Adverts>().SetOutcome(AdOutcome::Reward);
}

PLAYTEST_PREPARATION("adverts", "reward|close|fail|none|manual") {
    // The words must stay in the order of AdOutcome's values, because the index of the chosen word
    // is cast to it.
    const int outcome = arguments.Choice({"manual", "reward", "close", "fail", "none"});
    UseLocal<LocalAdverts, Adverts>().SetOutcome(static_cast<AdOutcome>(outcome));
}

PLAYTEST_PREPARATION("review", "work|fail") {
    UseLocal<LocalReview, Review>().SetFailing(arguments.Choice({"work", "fail"}) == 1);
}

PLAYTEST_PREPARATION("language", "NAME") {
    const std::string name = arguments.Word();
    Use<Localization>().SetLanguage(name);
    if (Use<Localization>().CurrentLanguage() != name) Fail("there is no such language");
}

PLAYTEST_PREPARATION("save", "KEY VALUE") {
    KeyValueStore& store = Use<KeyValueStore>();
    const std::string key = arguments.Word(), value = arguments.Rest();
    // Digits and minus signs alone make an integer: "12" is stored as a number, but "1.5" as a
    // string because of its point.
    if (value.find_first_not_of("-0123456789") == std::string::npos) {
        store.SetInt(key, Arguments(value).Integer());
    } else {
        store.SetString(key, value);
    }
    store.Flush();
}

PLAYTEST_PREPARATION("remote", "KEY JSON") {
    // Before the first scripted value, a file that exists is not ours. After it, the file is the
    // one written below and may be replaced.
    if (Use<ScriptedRemoteValues>().byKey.empty() && std::filesystem::exists(driver.GetOptions().game.remoteConfig)) {
        Fail("this would overwrite the file of --remote-config");
    }
    const std::string key = arguments.Word();
    const ParsedText value(arguments.Rest(), key, false);
    const bool isDocument = value.Root().IsObject() || value.Root().IsList();
    auto& values = Use<ScriptedRemoteValues>().byKey;
    // Objects and lists are stored as JSON strings holding their text, so {"a":1} becomes
    // "{\"a\":1}". Other values go in as their own text.
    values[key] = isDocument ? ToJson(value.Root().Text()) : value.Root().Text();

    std::string members;
    for (const auto& [name, json] : values)
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", ToJson(name), json);
    auto& config = UseLocal<FileRemoteConfig, RemoteConfig>();
    // The stream is a temporary that closes at the end of this statement, so the text is out of
    // its buffer before Poll.
    std::ofstream(config.File()) << '{' << members << "}\n";
    config.Poll();
}

}  // namespace playtest
