/*
 * Writes analytics events as lines of JSON appended to one file. Send gives each event an id,
 * builds its object and hands the finished line to Append, which moves a full file aside first.
 * The file is not held open between events.
 */
#include "platform/services/local/file_analytics.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/assets/fields.h"
#include "platform/services/consent.h"

namespace platform {

EventId FileAnalytics::Send(std::string_view event, const std::vector<Member>& members) {
    const DateTime now = WallClock::UtcNow();
    // The id is made before consent is asked, so the caller gets one even when nothing is written.
    // At 255 milliseconds the first event would be ff-1; the counter keeps apart events of the
    // same millisecond.
    const EventId id = fmt::format("{:x}-{}", now.UnixMilliseconds(), ++_sent);
    if (!Use<Consent>().AllowsAnalytics()) return id;

    Json line{{"event", event}};
    for (const Member& member : members) {
        Json& target = line[std::string(member.name)];
        std::visit(
            [&]<class T>(T value) {
                if constexpr (std::is_pointer_v<T>) {
                    target = *value;
                } else if constexpr (std::is_arithmetic_v<T>) {
                    Write(target, value);
                } else {
                    target = value;
                }
            },
            member.value);
    }
    // Set after the members, so the id and the time win over a member of the same name.
    line["id"] = id;
    line["time"] = now.ToString();
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    return id;
}

void FileAnalytics::Append(const std::string& line) const {
    std::error_code error;
    // Opening a pipe would wait for ever for its other end.
    const std::filesystem::file_status status = std::filesystem::status(_file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
    std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error) size = 0;
    // With 1,048,500 bytes in the file, a line of 100 would pass the limit of 1,048,576, so the
    // file is renamed and the line starts a new one.
    if (!error && size + line.size() > LargestFile) {
        std::filesystem::rename(_file, _file.string() + ".1", error);
        if (error) return;
        size = 0;
    }
    std::ofstream stream(_file, std::ios::app);
    stream << line;
    stream.close();
    // A full disk can take part of a line, to which the next would be joined: the file keeps whole lines only.
    if (!stream) std::filesystem::resize_file(_file, size, error);
}

}  // namespace platform
