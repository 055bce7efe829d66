/*
 * Holds notification channels and scheduled notices in memory and mirrors them to a JSON file. The
 * constructor loads the file; later calls alter the lists and mark them changed, and Run writes
 * them through Sync at the end of a frame or at shutdown. Text is the one form used both for
 * writing and for telling whether the file is out of date.
 */
#include "platform/services/local/file_notifications.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/names.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

FileNotifications::FileNotifications(std::filesystem::path file) : _file(std::move(file)) {
    if (Load()) {
        // Generated anew rather than kept as read, so a file that differs only in layout does not
        // count as changed.
        _written = Text();
    } else {
        // Load may have filled part of the lists before it failed.
        _channels.clear();
        _scheduled.clear();
    }
}

bool FileNotifications::Load() {
    // Opening a pipe would wait for ever for its other end.
    std::error_code absent;
    if (!std::filesystem::is_regular_file(_file, absent)) return false;
    std::ifstream stream(_file);
    // Malformed text gives a discarded value here instead of an exception; the first at() below
    // then throws, which ends in false.
    const Json all = Json::parse(stream, nullptr, false);
    try {
        for (const Json& channel : all.at("channels")) {
            _channels.push_back({channel.at("id").get<std::string>(), channel.at("name").get<std::string>(),
                                 channel.at("description").get<std::string>(),
                                 EnumNamed<NotificationImportance>(channel.at("importance").get<std::string>())
                                     .value_or(NotificationImportance::Default)});
        }
        for (const Json& notice : all.at("scheduled")) {
            const std::optional<DateTime> fireTime = DateTime::Parse(notice.at("fireTime").get<std::string>());
            // One unreadable time rejects the whole file.
            if (!fireTime) return false;
            _scheduled.push_back({notice.at("title").get<std::string>(), notice.at("text").get<std::string>(),
                                  *fireTime, notice.at("channel").get<std::string>()});
        }
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

void FileNotifications::RegisterChannel(NotificationChannel channel) {
    // Registering a known id again replaces the channel and moves it to the end.
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(std::move(channel));
    _isChanged = true;
}

void FileNotifications::Schedule(Notification notification) {
    _scheduled.push_back(std::move(notification));
    _isChanged = true;
}

void FileNotifications::CancelAll() {
    // Cancelling an empty schedule needs no write, but must not hide a change made earlier in the
    // frame.
    _isChanged = _isChanged || !_scheduled.empty();
    _scheduled.clear();
}

void FileNotifications::Run(Phase phase) {
    if (phase == Phase::Loading) _isPermissionPending = false;
    if (phase == Phase::FrameEnd || phase == Phase::Shutdown) Sync();
}

std::string FileNotifications::Text() const {
    Json all{{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& [id, name, description, importance] : _channels) {
        all["channels"].push_back(
            {{"id", id}, {"name", name}, {"description", description}, {"importance", EnumName(importance)}});
    }
    for (const auto& [title, text, fireTime, channel] : _scheduled) {
        all["scheduled"].push_back(
            {{"title", title}, {"text", text}, {"fireTime", fireTime.ToString()}, {"channel", channel}});
    }
    return all.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

// A draft renamed over the file, so that a process that dies meanwhile leaves the old schedule or the new one whole.
void FileNotifications::Sync() {
    if (!std::exchange(_isChanged, false)) return;
    std::string text = Text();
    // Cancelling and then scheduling the same notices again ends here without touching the disk.
    // Text is never empty, so while _written is empty the two cannot match and the file does get
    // written.
    if (text == _written) return;

    const std::string draft = _file.string() + ".new";
    std::error_code failed;
    // Opening a pipe would wait for ever for its other end.
    const std::filesystem::file_status status = std::filesystem::status(draft, failed);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
    std::ofstream stream(draft);
    stream << text;
    stream.close();
    // Closing flushes the last of the text, so only now does the stream tell whether all of it was
    // written; a failed draft must not replace the file.
    if (!stream) return;
    std::filesystem::rename(draft, _file, failed);
    if (!failed) _written = std::move(text);
}

}  // namespace platform
