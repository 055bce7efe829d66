/*
 * Finds, reads and parses the content files, keeping each parsed JSON text in a map under its path
 * without the ending. Read, Has and List consult that map as well as the disk, so a text given to
 * Provide stands in for a file. A separate registry gathers checks by name at start-up, and
 * CheckContent runs them into one report.
 */
#include "platform/assets/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Goes by where the running program lies, not by the working directory. The second folder is
// returned untested; Read names it if it turns out to be missing.
fs::path DefaultFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(programs / "content") ? programs / "content" : programs / "../share/hedgerow";
}

// Built at the first call, because checks register from static initialisers in other sources,
// whose order is not fixed.
std::map<std::string_view, void (*)(ContentReport&)>& Checks() {
    static std::map<std::string_view, void (*)(ContentReport&)> checks;
    return checks;
}

}  // namespace

Content::Content() : Content(DefaultFolder()) {}
Content::Content(fs::path folder) : _folder(std::move(folder)) {}

Node Content::Read(std::string_view path) {
    auto found = _parsed.find(path);
    if (found == _parsed.end()) {
        const std::string file = fmt::format("{}.json", path);
        if (!Has(path)) {
            // A program copied away from its content should say where it looked.
            std::error_code ignored;
            if (!fs::is_directory(_folder, ignored))
                throw ContentError(fmt::format("{}: no such file, and no content folder at {}", file,
                                               _folder.lexically_normal().string()));
            throw ContentError(file + ": no such file");
        }
        // Parsing comes before the insertion, so a malformed text leaves no entry and the next
        // Read tries again.
        found = _parsed.emplace(path, ParsedText(ReadBytes(file), file, true)).first;
    }
    return found->second.Root();
}

std::string Content::ReadBytes(std::string_view file) const {
    std::ifstream stream(Locate(file), std::ios::binary);
    // Else it reads as empty, which would be reported as a parse error.
    if (!stream) throw ContentError(fmt::format("{}: cannot be read: {}", file, std::strerror(errno)));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

// An absolute path would replace the folder when joined to it, hence the test for a leading slash.
// Two dots are refused anywhere, even in "a..b".
bool Content::Has(std::string_view path, std::string_view ending) const {
    if (ending == ".json" && _parsed.contains(path)) return true;
    // A path can hold a key that came from a save or from the remote configuration.
    if (path.starts_with('/') || path.find("..") != path.npos || path.find('\0') != path.npos) return false;
    std::error_code ignored;
    return fs::is_regular_file(Locate(fmt::format("{}{}", path, ending)), ignored);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(Locate(folder), missing)) {
        const std::string path = entry.path().lexically_relative(_folder).string();
        if (entry.is_regular_file() && path.ends_with(ending))
            paths.push_back(path.substr(0, path.size() - ending.size()));
    }
    // Adds provided texts that have no file. Those read from disk come up twice, which is why the
    // list is made unique after sorting. The slash keeps "data" from matching "database/x".
    for (const auto& [path, text] : _parsed) {
        if (ending == ".json" && path.starts_with(fmt::format("{}/", folder))) paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void Content::Provide(std::string_view path, std::string_view text) {
    _parsed.insert_or_assign(std::string(path), ParsedText(text, fmt::format("{}.json", path), true));
}

void ContentReport::Add(std::string problem) {
    if (std::find(_problems.begin(), _problems.end(), problem) == _problems.end())
        _problems.push_back(std::move(problem));
}

std::vector<std::string> CheckContent() {
    ContentReport report;
    // The checks run in order of name, and a ContentError ends just the one that threw it.
    for (const auto& [name, check] : Checks()) report.Try([&] { check(report); });
    return report.Problems();
}

bool detail::RegisterContentCheck(std::string_view name, void (*check)(ContentReport&)) {
    if (!Checks().emplace(name, check).second) Fatal(fmt::format("two content checks are called {}", name));
    return true;
}

}  // namespace platform
