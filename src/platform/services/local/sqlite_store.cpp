#include "platform/services/local/sqlite_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace platform {
namespace {

/// How long a write waits for someone who is looking into the file with another program.
constexpr int BusyTimeoutMilliseconds = 100;
/// The size of the log, in pages, from which it is folded into the file. Small, since the log takes room on the disk
/// for every change since it was last folded, and once it has filled a disk that still had room for the save, the
/// fold finds none for the pages that the file lacks: nothing more would be saved. A folded log is written again from
/// its start, in the room that it already has.
constexpr int FoldPages = 100;
/// From this size a commit folds the log itself, waiting for the disk, so that commits that come quicker than folds
/// cannot make it grow for ever.
constexpr int LargestLogPages = 4000;

struct SqliteError : std::runtime_error {
    SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}
    /// The statements are fixed, so a plain error means that the table is not ours.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

int Checked(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code, sqlite3_errstr(code));
    return code;
}

void Execute(sqlite3* database, const char* sql) {
    Checked(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Checked(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)); }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    void Bind(int index, int value) { Checked(sqlite3_bind_int(_handle, index, value)); }
    void Bind(int index, const std::string& value) {
        Checked(sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    bool NextRow() { return Checked(sqlite3_step(_handle)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        sqlite3_reset(_handle);
    }
    bool IsInt(int column) const { return sqlite3_column_type(_handle, column) == SQLITE_INTEGER; }
    int Int(int column) const { return sqlite3_column_int(_handle, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
    }

private:
    sqlite3_stmt* _handle = nullptr;
};

/// Names the file in the one way that reads it without creating its log beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) uri += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return uri + "?immutable=1";
}

/// SQLite would wait for ever for a pipe's other end, and finds in a folder only an I/O error.
void RequireFileOrNothing(const std::filesystem::path& file) {
    std::error_code absent;
    const std::filesystem::file_status status = std::filesystem::status(file, absent);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("it is not a file");
    }
}

}  // namespace

std::optional<SqliteStore::Identity> SqliteStore::IdentityOf(const std::filesystem::path& file) {
    struct stat status{};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const std::filesystem::path& file) : _file(std::filesystem::absolute(file)) {
    try {
        RequireFileOrNothing(_file);
        if (std::filesystem::exists(_file)) Load();
    } catch (const SqliteError& error) {
        if (!error.IsDamage())
            throw std::runtime_error(fmt::format("cannot read {}: {}", _file.string(), error.what()));
        MoveAside(error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", _file.string(), error.what()));
    }
    _database.reset();
}

void SqliteStore::Load() {
    // Read-only, so that not a byte of a damaged file or of its log changes before it is moved aside.
    try {
        Open(_file.string(), SQLITE_OPEN_READONLY);
        ReadRows();
    } catch (const SqliteError& error) {
        // A reader makes the log's index beside the file, which a read-only folder or a full disk refuses. The file
        // alone then holds everything, unless a killed game left rows in the log.
        const bool isFolderReadOnly = error.code == SQLITE_READONLY || error.code == SQLITE_CANTOPEN;
        const bool isFolderFull = (error.code == SQLITE_IOERR || error.code == SQLITE_FULL) && !HasLoggedRows();
        if (!isFolderReadOnly && !isFolderFull) throw;
        Open(ImmutableUri(_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        ReadRows();
    }
    _identity = IdentityOf(_file);
}

bool SqliteStore::HasLoggedRows() const {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(_file.string() + "-wal", absent);
    return !absent && size > 0;
}

void SqliteStore::Open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Checked(code);
    sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
}

void SqliteStore::OpenForWriting() {
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    RequireFileOrNothing(_file);
    const bool isNew = !std::filesystem::exists(_file) || std::filesystem::is_empty(_file);
    Open(_file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The switch to the log would otherwise leave a rollback journal for a kill to strand, which no reader may undo.
    if (isNew) Execute(_database.get(), "PRAGMA journal_mode = MEMORY");
    Execute(_database.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    // In place of folding the log into the file inside the commit that fills it, which waits for the disk twice.
    sqlite3_wal_hook(_database.get(), &SqliteStore::OnLogged, this);
    _identity = IdentityOf(_file);
}

int SqliteStore::OnLogged(void* store, sqlite3* database, const char* /*name*/, int pages) {
    if (pages >= LargestLogPages) {
        // After a fold under way, which would make this one give up at once. The log then starts again at the next
        // commit, which a fold that lags behind the commits never lets it do.
        static_cast<SqliteStore*>(store)->WaitForFold();
        sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= FoldPages) {
        static_cast<SqliteStore*>(store)->AskFold();
    }
    return SQLITE_OK;
}

void SqliteStore::AskFold() {
    const std::scoped_lock lock(_foldMutex);
    _isFoldAsked = true;
    _foldedFile = _identity;
    if (!_folder.joinable()) _folder = std::jthread([this](const std::stop_token& stop) { Fold(stop); });
    _foldChanged.notify_all();
}

void SqliteStore::Fold(const std::stop_token& stop) {
    std::unique_lock lock(_foldMutex);
    while (_foldChanged.wait(lock, stop, [this] { return _isFoldAsked; })) {
        _isFoldAsked = false;
        _isFolding = true;
        const std::optional<Identity> folded = _foldedFile;
        lock.unlock();
        // A connection of its own, made for each fold, so that it always names the file there now. A fold that fails
        // leaves the log whole, to be folded later.
        if (const auto database = OpenAgain(folded)) {
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        lock.lock();
        _isFolding = false;
        _foldChanged.notify_all();
    }
}

void SqliteStore::WaitForFold() {
    std::unique_lock lock(_foldMutex);
    _isFoldAsked = false;
    _foldChanged.wait(lock, [this] { return !_isFolding; });
}

void SqliteStore::ReadRows() {
    Statement check(_database.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") Checked(SQLITE_CORRUPT);
    if (!Statement(_database.get(), "SELECT 1 FROM sqlite_master WHERE name = 'kv'").NextRow()) return;

    Statement rows(_database.get(), "SELECT key, value FROM kv WHERE value IS NOT NULL");
    while (rows.NextRow()) _values[rows.Text(0)] = rows.IsInt(1) ? Value(rows.Int(1)) : Value(rows.Text(1));
}

void SqliteStore::MoveAside(std::string_view reason) {
    _database.reset();
    _values.clear();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(_file.string() + suffix)) {
            std::filesystem::rename(_file.string() + suffix, aside + suffix);
        }
    }
    fmt::print(stderr, "The save is damaged ({}): it is kept as {} and the game starts fresh\n", reason, aside);
}

bool SqliteStore::Has(std::string_view key) const {
    return _values.contains(key);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const auto* text = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int SqliteStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const auto* number = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

void SqliteStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SqliteStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SqliteStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _changed.emplace(key);
}

void SqliteStore::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

void SqliteStore::Commit() {
    if (!std::exchange(_isFlushAsked, false)) return;
    if (const auto found = IdentityOf(_file); _identity && found != _identity) {
        // What went into the file that was there is gone with it, so all of it goes into the one there now. Its log
        // is emptied first: SQLite leaves the log of a file that has moved, and the file there now would take it for
        // its own and be ruined by it. A fold under way would keep it from being emptied.
        WaitForFold();
        if (_database)
            sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        _database.reset();
        for (const auto& [key, value] : _values) _changed.insert(key);
        _isWrittenWhole = true;
        _identity = found;
        fmt::print(stderr, "The save {} was removed or replaced while the game ran: it is written again whole\n",
                   _file.string());
    }
    if (_changed.empty()) return;
    try {
        if (!_database) OpenForWriting();
        WriteRows();
        _changed.clear();
        _isWrittenWhole = false;
        _isFailing = false;
    } catch (const std::runtime_error& error) {
        // Closing rolls back, and the next try starts from a fresh look at the folder.
        _database.reset();
        if (!std::exchange(_isFailing, true)) {
            fmt::print(stderr, "Cannot save to {} ({}): the last good save is kept\n", _file.string(), error.what());
        }
    }
}

void SqliteStore::Run(Phase phase) {
    if (phase == Phase::FrameEnd) Commit();
    if (phase != Phase::Shutdown) return;
    Sync();
    if (!_database) LetGoOfLog();
}

// SQLite removes the log and its index as the last connection that may write closes. The reader that loaded the file
// made them, and a run that wrote nothing opened no writer that would take them away again.
void SqliteStore::LetGoOfLog() const {
    const std::string log = _file.string() + "-wal", index = _file.string() + "-shm";
    if (std::filesystem::exists(log) || std::filesystem::exists(index)) OpenAgain(_identity);
}

// It makes nothing: a file that is gone has no log. Another file put in its place would take this one's log for its own
// and be ruined by it; once the file opened is known to be that of `identity`, its log beside it is the right one.
std::unique_ptr<sqlite3, SqliteStore::Closer> SqliteStore::OpenAgain(const std::optional<Identity>& identity) const {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(_file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, Closer> database(opened);
    if (code != SQLITE_OK || !identity || IdentityOf(_file) != identity ||
        // Until it has read the file, a connection does not know that there is a log.
        sqlite3_exec(opened, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)
        return nullptr;
    return database;
}

void SqliteStore::Sync() {
    if (_isFailing) Flush();
    Commit();
    // A fold under way would make this one give up at once.
    WaitForFold();
    if (_database) sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteStore::WriteRows() {
    Execute(_database.get(), "BEGIN IMMEDIATE");
    // Rows of another save put in its place are not this one's, and would come back at the next start.
    if (_isWrittenWhole) Execute(_database.get(), "DELETE FROM kv");
    Statement write(_database.get(), "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    Statement erase(_database.get(), "DELETE FROM kv WHERE key = ?");
    for (const std::string& key : _changed) {
        const auto found = _values.find(key);
        Statement& statement = found == _values.end() ? erase : write;
        statement.Bind(1, key);
        if (found != _values.end()) std::visit([&](const auto& value) { write.Bind(2, value); }, found->second);
        statement.Run();
    }
    Execute(_database.get(), "COMMIT");
}

}  // namespace platform
