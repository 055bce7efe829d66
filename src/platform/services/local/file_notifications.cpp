#include "platform/services/local/file_notifications.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/names.h"

namespace platform {

void FileNotifications::RegisterChannel(NotificationChannel channel) {
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(std::move(channel));
    Save();
}

void FileNotifications::Schedule(Notification notification) {
    _scheduled.push_back(std::move(notification));
    Save();
}

void FileNotifications::CancelAll() {
    _scheduled.clear();
    Save();
}

void FileNotifications::Run(Phase phase) {
    if (phase == Phase::Loading) _isPermissionPending = false;
}

// At once, because notifications are scheduled on the way to the background, where no frame follows.
void FileNotifications::Save() const {
    using Json = nlohmann::ordered_json;
    Json all{{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& [id, name, description, importance] : _channels) {
        all["channels"].push_back(
            {{"id", id}, {"name", name}, {"description", description}, {"importance", EnumName(importance)}});
    }
    for (const auto& [title, text, fireTime, channel] : _scheduled) {
        all["scheduled"].push_back(
            {{"title", title}, {"text", text}, {"fireTime", fireTime.ToString()}, {"channel", channel}});
    }

    const std::string draft = _file.string() + ".new";
    std::error_code ignored;
    // Opening a pipe would wait for ever for its other end.
    const std::filesystem::file_status status = std::filesystem::status(draft, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
    std::ofstream stream(draft);
    stream << all.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    stream.close();
    if (stream) std::filesystem::rename(draft, _file, ignored);
}

}  // namespace platform
