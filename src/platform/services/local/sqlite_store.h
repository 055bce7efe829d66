#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>
#include <utility>
#include <variant>

#include "platform/services/key_value_store.h"

struct sqlite3;

namespace platform {

/// The store as one SQLite table, mirrored whole in memory.
///
/// Whenever the process dies, the file reopens to exactly one committed state. A commit that fails leaves the last
/// good state and its rows go out again with the next flush; a run of failed commits is reported once. A file that is
/// removed or replaced while in use is written again whole. A commit only appends to the log, which waits for no disk;
/// the log is folded into the file on a thread of its own, and at once by Sync.
class SqliteStore final : public KeyValueStore {
public:
    /// A damaged file is moved aside and the store starts empty. Throws std::runtime_error for a file that can
    /// neither be read nor moved, since playing on would later overwrite it.
    explicit SqliteStore(const std::filesystem::path& file);

    bool Has(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string value) override;
    void SetInt(std::string_view key, int value) override;
    void Delete(std::string_view key) override;
    void Flush() override { _isFlushAsked = true; }
    void Sync() override;
    void Run(Phase phase) override;

private:
    using Value = std::variant<int, std::string>;
    /// The device and the inode.
    using Identity = std::pair<std::uint64_t, std::uint64_t>;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    static std::optional<Identity> IdentityOf(const std::filesystem::path& file);

    void Set(std::string_view key, Value value);
    void Commit();
    void Load();
    bool HasLoggedRows() const;
    void Open(const std::string& name, int flags);
    void OpenForWriting();
    void ReadRows();
    void WriteRows();
    void MoveAside(std::string_view reason);
    static int OnLogged(void* store, sqlite3* database, const char* name, int pages);
    void AskFold();
    void Fold(const std::stop_token& stop);
    void WaitForFold();
    void LetGoOfLog() const;
    /// A connection of its own to the file there now, once it is known to be that of `identity` and its log is read;
    /// null otherwise.
    std::unique_ptr<sqlite3, Closer> OpenAgain(const std::optional<Identity>& identity) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed;
    bool _isFlushAsked = false;
    bool _isFailing = false;
    /// Whether the next commit replaces every row of the file, as for a file that is not the one these came from.
    bool _isWrittenWhole = false;
    /// The file whose rows these are, while one is known.
    std::optional<Identity> _identity;

    std::mutex _foldMutex;
    std::condition_variable_any _foldChanged;
    bool _isFoldAsked = false;
    bool _isFolding = false;
    /// The file that the log asked to be folded belongs to.
    std::optional<Identity> _foldedFile;
    /// Last, so that it has stopped before anything that it uses goes.
    std::jthread _folder;
};

}  // namespace platform
