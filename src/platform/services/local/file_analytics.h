#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/services/analytics.h"

namespace platform {

/// Appends one JSON object a line. A full file becomes "<file>.1", in place of the one before it.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t LargestFile = 1 << 20;

    explicit FileAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

private:
    EventId Send(std::string_view event, const std::vector<Member>& members) override;
    void Append(const std::string& line) const;

    std::filesystem::path _file;
    int _sent = 0;
};

}  // namespace platform
