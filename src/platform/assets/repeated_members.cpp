// The parser keeps the last of two members with one name, so a second "BoxCollider" or text would silently replace the
// first. Looking for that makes parsing slower, so only the content check does.

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/content.h"

namespace platform {

CONTENT_CHECK(RepeatedMembers) {
    using Event = Json::parse_event_t;
    for (const std::string& path : Use<Content>().List("")) {
        const std::string file = path + ".json";
        std::vector<std::set<std::string>> openObjects;
        const auto note = [&](int, Event event, const Json& value) {
            if (event == Event::object_start) openObjects.emplace_back();
            if (event == Event::object_end) openObjects.pop_back();
            if (event == Event::key && !openObjects.back().insert(value.get<std::string>()).second) {
                report.Add(fmt::format("{}: an object has the member {} twice", file, value.dump()));
            }
            return true;
        };
        // A malformed file is left to its reader, which names the place.
        std::ignore = Json::parse(std::ifstream(Use<Content>().Locate(file)), note, false, true);
    }
}

}  // namespace platform
