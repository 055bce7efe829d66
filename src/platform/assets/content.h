#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/core/module.h"

namespace platform {

struct KeptContent;

/// The authored files. A path is relative to the content folder and, for JSON, has no ending: "models/props/crate".
class Content final : public Module {
public:
    /// Uses the "content" folder beside the program, else "../share/hedgerow" from there.
    Content();
    explicit Content(std::filesystem::path folder);

    /// Parsed once and kept. Throws ContentError when it is missing or malformed.
    Node Read(std::string_view path);
    /// The bytes of a file that is read other than as JSON; `file` has its ending. Throws ContentError when it cannot
    /// be read.
    std::string ReadBytes(std::string_view file) const;
    /// False also for a path that would leave the content folder.
    bool Has(std::string_view path, std::string_view ending = ".json") const;
    /// The paths of the files below a folder, sorted, as Read takes them.
    std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json") const;
    /// Where a file lies on disk; `path` has its ending.
    std::filesystem::path Locate(std::string_view path) const { return _folder / path; }

    /// Stands in for a JSON file; for tests and tools.
    void Provide(std::string_view path, std::string_view text);

private:
    friend KeptContent KeepContent();
    friend void TakeOverContent(KeptContent kept);

    std::filesystem::path _folder;
    std::map<std::string, ParsedText, std::less<>> _parsed;
};

/// Collects what is wrong with the content, so that one run reports all of it.
class ContentReport {
public:
    void Add(std::string problem);
    /// Runs one check and records the ContentError that it throws.
    template <class Check>
    void Try(Check check) {
        try {
            check();
        } catch (const ContentError& error) {
            Add(error.what());
        }
    }
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
};

/// Runs every CONTENT_CHECK in the current world and returns the problems found. Variables, data assets, templates
/// and scenes are covered by the loader's own.
std::vector<std::string> CheckContent();

namespace detail {
bool RegisterContentCheck(std::string_view name, void (*check)(ContentReport&));
}

/// `CONTENT_CHECK(Sounds) { report.Try(...); }` at namespace scope.
#define CONTENT_CHECK(Name)                                                     \
    static void Check##Name##Content(::platform::ContentReport& report);        \
    [[maybe_unused]] static const bool Is##Name##CheckRegistered =              \
        ::platform::detail::RegisterContentCheck(#Name, &Check##Name##Content); \
    static void Check##Name##Content(::platform::ContentReport& report)

}  // namespace platform
