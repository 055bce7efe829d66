#include "platform/services/local/sqlite_store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/random.h"
#include "platform/services/local/temporary_folder.h"

namespace platform {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Becomes SQLite's default file system for its lifetime: the one there before, with `open` in place of its own.
/// `Current` is the one in use, for `open` to find.
template <class Derived>
class DefaultFileSystem {
    friend Derived;

    DefaultFileSystem(const DefaultFileSystem&) = delete;
    DefaultFileSystem& operator=(const DefaultFileSystem&) = delete;

    DefaultFileSystem(const char* name, int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*))
        : _real(sqlite3_vfs_find(nullptr)), _shim(*_real) {
        Current() = static_cast<Derived*>(this);
        _shim.zName = name;
        _shim.xOpen = open;
        sqlite3_vfs_register(&_shim, 1);
    }
    ~DefaultFileSystem() {
        sqlite3_vfs_register(_real, 1);
        sqlite3_vfs_unregister(&_shim);
    }

    static Derived*& Current() {
        static Derived* current = nullptr;
        return current;
    }

    sqlite3_vfs* _real;
    sqlite3_vfs _shim;
};

/// Counts the syncs of each file by the thread that made it.
class SyncCounter final : public DefaultFileSystem<SyncCounter> {
public:
    SyncCounter() : DefaultFileSystem("sync-counter", &Open) {}

    /// Those made by this thread, or by any other.
    int Syncs(const std::filesystem::path& file, bool isByThisThread) {
        const std::scoped_lock lock(_mutex);
        int count = 0;
        for (const auto& [sync, thread] : _syncs) count += sync == file && (thread == _thread) == isByThisThread;
        return count;
    }
    void Forget() {
        const std::scoped_lock lock(_mutex);
        _syncs.clear();
    }

private:
    static int Open(sqlite3_vfs* /*shim*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        SyncCounter& counter = *Current();
        const int code = counter._real->xOpen(counter._real, name, file, flags, outFlags);
        if (code != SQLITE_OK || !file->pMethods || !name) return code;
        const std::scoped_lock lock(counter._mutex);
        auto [methods, isNew] = counter._methods.try_emplace(file->pMethods, *file->pMethods);
        if (isNew) methods->second.xSync = &Sync;
        counter._originals[&methods->second] = file->pMethods;
        counter._names[file] = name;
        file->pMethods = &methods->second;
        return code;
    }
    static int Sync(sqlite3_file* file, int flags) {
        SyncCounter& counter = *Current();
        const sqlite3_io_methods* original = nullptr;
        {
            const std::scoped_lock lock(counter._mutex);
            original = counter._originals.at(file->pMethods);
            counter._syncs.emplace_back(counter._names[file], std::this_thread::get_id());
        }
        return original->xSync(file, flags);
    }

    std::thread::id _thread = std::this_thread::get_id();
    std::mutex _mutex;
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> _methods;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> _originals;
    std::map<const sqlite3_file*, std::string> _names;
    std::vector<std::pair<std::string, std::thread::id>> _syncs;
};

/// Runs a change once, on another thread, just before that thread opens a file of the given kind.
class OpenWatcher final : public DefaultFileSystem<OpenWatcher> {
public:
    OpenWatcher(int kind, std::function<void()> change)
        : DefaultFileSystem("open-watcher", &Open), _kind(kind), _change(std::move(change)) {}
    bool HasChanged() const { return _hasChanged; }

private:
    static int Open(sqlite3_vfs* /*shim*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        OpenWatcher& watcher = *Current();
        if ((flags & watcher._kind) != 0 && std::this_thread::get_id() != watcher._thread &&
            !watcher._hasChanged.exchange(true)) {
            watcher._change();
        }
        return watcher._real->xOpen(watcher._real, name, file, flags, outFlags);
    }

    int _kind;
    std::function<void()> _change;
    std::thread::id _thread = std::this_thread::get_id();
    std::atomic<bool> _hasChanged = false;
};

/// A disk of `capacity` bytes that holds only the files of `folder`: a write that would grow them beyond it fails as
/// on a full disk.
class SmallDisk final : public DefaultFileSystem<SmallDisk> {
public:
    SmallDisk(std::filesystem::path folder, std::uintmax_t capacity)
        : DefaultFileSystem("small-disk", &Open), _folder(std::move(folder)), _capacity(capacity) {}

private:
    static int Open(sqlite3_vfs* /*shim*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        SmallDisk& disk = *Current();
        const int code = disk._real->xOpen(disk._real, name, file, flags, outFlags);
        if (code != SQLITE_OK || !file->pMethods) return code;
        const std::scoped_lock lock(disk._mutex);
        auto [methods, isNew] = disk._methods.try_emplace(file->pMethods, *file->pMethods);
        if (isNew) methods->second.xWrite = &Write;
        disk._originals[&methods->second] = file->pMethods;
        file->pMethods = &methods->second;
        return code;
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        SmallDisk& disk = *Current();
        const sqlite3_io_methods* original = nullptr;
        {
            const std::scoped_lock lock(disk._mutex);
            original = disk._originals.at(file->pMethods);
        }
        sqlite3_int64 size = 0;
        original->xFileSize(file, &size);
        const sqlite3_int64 growth = offset + amount - size;
        if (growth > 0 && disk.Used() + growth > disk._capacity) return SQLITE_FULL;
        return original->xWrite(file, data, amount, offset);
    }
    std::uintmax_t Used() const {
        std::uintmax_t used = 0;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            if (entry.is_regular_file()) used += entry.file_size();
        }
        return used;
    }

    std::filesystem::path _folder;
    std::uintmax_t _capacity;
    std::mutex _mutex;
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> _methods;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> _originals;
};

class SqliteStoreTest : public testing::Test {
protected:
    static void FlushAndEndFrame(SqliteStore& store) {
        store.Flush();
        store.Run(Phase::FrameEnd);
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "save.db";
};

TEST_F(SqliteStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    const std::string hostile = "x'); DROP TABLE kv; --";
    {
        SqliteStore store(file);
        store.SetString(hostile, hostile);
        store.SetInt("count", -7);
        store.SetInt("deleted", 1);
        store.Flush();
        EXPECT_FALSE(SqliteStore(file).Has("count")) << "a flush waits for the end of the frame";
        store.Run(Phase::FrameEnd);
        store.Delete("deleted");
        FlushAndEndFrame(store);
        store.SetInt("count", 8);
        store.Run(Phase::FrameEnd);
    }
    const SqliteStore store(file);
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_EQ(store.GetInt("count"), -7);
    EXPECT_EQ(store.GetString("count", "other type"), "other type");
    EXPECT_FALSE(store.Has("deleted"));
}

TEST_F(SqliteStoreTest, MovesEachDamagedFileAsideUnchanged) {
    {
        SqliteStore store(file);
        store.SetString("record", std::string(20000, 'x'));
        FlushAndEndFrame(store);
    }
    const std::string good = Bytes(file);
    const std::string damages[] = {std::string(5000, '?'), good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '\xFF')};
    for (const std::string& damage : damages) {
        std::ofstream(file, std::ios::binary) << damage;
        CaptureStderr();
        SqliteStore store(file);
        EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);
        EXPECT_FALSE(store.Has("record"));
        store.SetInt("fresh", 1);
        FlushAndEndFrame(store);
        EXPECT_TRUE(SqliteStore(file).Has("fresh"));
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Bytes(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damages[i]);
}

TEST_F(SqliteStoreTest, AFullDiskKeepsTheLastSaveIsReportedOnceAndIsTriedAgain) {
    SqliteStore store(file);
    store.SetInt("money", 1);
    FlushAndEndFrame(store);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{64 << 10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("money", 2);
    store.SetString("record", std::string(200 << 10, 'x'));
    FlushAndEndFrame(store);
    FlushAndEndFrame(store);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(store.GetInt("money"), 2);
    EXPECT_EQ(SqliteStore(file).GetInt("money"), 1);
    FlushAndEndFrame(store);
    EXPECT_EQ(SqliteStore(file).GetInt("money"), 2);
}

// The log holds every change since it was last folded, and pages that the file does not have yet, so folding it needs
// room on the disk as well. A log left to fill a disk that has room enough for the save could never be folded again,
// and nothing more of the session was saved.
TEST_F(SqliteStoreTest, ALongSessionOnANearlyFullDiskIsSavedToItsEnd) {
    {
        SqliteStore store(file);
        store.SetInt("round", 0);
        FlushAndEndFrame(store);
    }
    int round = 1;
    {
        // Room for much more than the save, and for less than the log once held.
        const SmallDisk disk(folder.Path(), 3 << 20);
        SqliteStore store(file);
        for (; round <= 400; ++round) {
            // Longer than a page, so that the file grows when the log is folded into it.
            store.SetString("record", std::string(6000, static_cast<char>('a' + round % 26)));
            store.SetInt("round", round);
            FlushAndEndFrame(store);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        store.Run(Phase::Shutdown);
    }
    const SqliteStore saved(file);
    EXPECT_EQ(saved.GetInt("round"), round - 1);
    EXPECT_TRUE(saved.GetString("record") == std::string(6000, static_cast<char>('a' + (round - 1) % 26)));
}

TEST_F(SqliteStoreTest, AFileRemovedOrReplacedWhileInUseIsWrittenAgainWhole) {
    const std::filesystem::path other = folder.Path() / "other.db";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the file and its log removed",
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
         }},
        {"the folder removed", [&] { std::filesystem::remove_all(folder.Path()); }},
        {"another save moved over it",
         [&] {
             {
                 SqliteStore store(other);
                 store.SetInt("other", 1);
                 FlushAndEndFrame(store);
             }
             std::filesystem::rename(other, file);
         }},
        {"the file and its log removed, and another save put there",
         [&] {
             {
                 SqliteStore store(other);
                 store.SetInt("other", 1);
                 FlushAndEndFrame(store);
                 store.Run(Phase::Shutdown);
             }
             for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
             std::filesystem::rename(other, file);
         }},
    };
    for (const auto& [name, change] : cases) {
        std::filesystem::create_directories(folder.Path());
        std::filesystem::remove(file);
        SqliteStore store(file);
        store.SetInt("early", 1);
        FlushAndEndFrame(store);
        change();
        CaptureStderr();
        // As on quitting, with nothing changed since.
        FlushAndEndFrame(store);
        EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1) << name;
        EXPECT_EQ(SqliteStore(file).GetInt("early"), 1) << name;
        store.SetInt("late", 2);
        FlushAndEndFrame(store);

        const SqliteStore saved(file);
        EXPECT_EQ(saved.GetInt("early") + saved.GetInt("late"), 3) << name;
        EXPECT_FALSE(saved.Has("other")) << name << ": nothing of the save put there comes back beside this one";
    }
}

// A quit leaves the one file, also after a run that only read it or that folded its log.
TEST_F(SqliteStoreTest, AQuitLeavesNoLogBesideTheFile) {
    const auto run = [&](int rounds) {
        {
            SqliteStore store(file);
            for (int round = 0; round < rounds; ++round) {
                store.SetString("record", std::string(10000, static_cast<char>('a' + round % 26)));
                store.SetInt("round", round);
                FlushAndEndFrame(store);
            }
            store.Run(Phase::Shutdown);
        }
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << rounds;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm")) << rounds;
    };
    for (const int rounds : {1, 0, 400, 0}) run(rounds);
    EXPECT_EQ(SqliteStore(file).GetInt("round"), 399);
}

// A frame that commits must not wait for the disk, which can take longer than a frame: the log is folded into the file
// elsewhere, and still kept from growing.
TEST_F(SqliteStoreTest, ACommitLeavesTheWaitForTheDiskToAnotherThread) {
    SyncCounter counter;
    SqliteStore store(file);
    store.SetInt("made", 1);
    FlushAndEndFrame(store);
    // Making the file, once, is waited for.
    counter.Forget();
    int round = 0;
    const auto commit = [&] {
        // About five pages of the log.
        store.SetString("record", std::string(10000, static_cast<char>('a' + round % 26)));
        store.SetInt("round", round++);
        FlushAndEndFrame(store);
    };
    for (int frame = 0; frame < 500; ++frame) {
        commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A loaded machine may take its time.
    for (int wait = 0; wait < 500 && counter.Syncs(file, false) == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(counter.Syncs(file, true), 0);
    EXPECT_GT(counter.Syncs(file, false), 0) << "the log was folded into the file";

    // Commits quicker than the disk still keep the log to 4,000 pages of 4 KiB.
    while (round < 3000) commit();
    EXPECT_LT(std::filesystem::file_size(file.string() + "-wal"), 17 << 20);

    // Going to the background waits for the disk. Once the log is folded, one commit is too small to be folded
    // elsewhere.
    store.Sync();
    counter.Forget();
    commit();
    store.Sync();
    EXPECT_GT(counter.Syncs(file, true), 0);
    EXPECT_EQ(SqliteStore(file).GetInt("round"), round - 1);
}

// SQLite leaves the log of a file that has moved, and the log is folded by a connection that names the file by its
// path: another save put in its place must take nothing of this one's log for its own.
TEST_F(SqliteStoreTest, AnotherSavePutInItsPlaceTakesNothingOfItsLog) {
    const std::filesystem::path other = folder.Path() / "other.db";
    const auto replace = [&] { std::filesystem::rename(other, file); };
    // Between two frames, or as the thread that folds the log is about to open a file of this kind.
    const std::pair<const char*, int> moments[] = {{"between two frames", 0},
                                                   {"before a fold opens the file", SQLITE_OPEN_MAIN_DB},
                                                   {"once a fold has opened the file", SQLITE_OPEN_WAL}};
    for (const auto& [name, kind] : moments) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        {
            SqliteStore store(other);
            for (int i = 0; i < 40; ++i) store.SetString(fmt::format("other {}", i), std::string(3000, 'o'));
            FlushAndEndFrame(store);
            store.Run(Phase::Shutdown);
        }
        SqliteStore store(file);
        // The file holds rows of its own, and the log only the changes since.
        for (int i = 0; i < 60; ++i) store.SetString(fmt::format("mine {}", i), std::string(2000 + i, 'm'));
        FlushAndEndFrame(store);
        store.Sync();
        OpenWatcher watcher(kind, replace);
        int round = 0;
        const auto commit = [&] {
            store.SetString("record", std::string(10000, static_cast<char>('a' + round % 26)));
            store.SetInt("round", round++);
            FlushAndEndFrame(store);
        };
        CaptureStderr();
        if (kind == 0) {
            for (int frame = 0; frame < 20; ++frame) commit();
            replace();
        } else {
            while (!watcher.HasChanged() && round < 2000) commit();
        }
        for (int frame = 0; frame < 50; ++frame) {
            commit();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        store.Run(Phase::Shutdown);
        const std::string said = GetCapturedStderr();
        ASSERT_TRUE(watcher.HasChanged() || kind == 0) << name;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << name << ": " << said;

        CaptureStderr();
        const SqliteStore saved(file);
        EXPECT_EQ(GetCapturedStderr(), "") << name << ": the save opens undamaged";
        EXPECT_EQ(saved.GetInt("round"), round - 1) << name;
        EXPECT_TRUE(saved.GetString("record") == std::string(10000, static_cast<char>('a' + (round - 1) % 26))) << name;
        EXPECT_TRUE(saved.GetString("mine 59") == std::string(2059, 'm')) << name;
        EXPECT_FALSE(saved.Has("other 0")) << name;
    }
}

TEST_F(SqliteStoreTest, AProcessKilledWhileItFlushesLeavesOneWholeState) {
    constexpr int Kills = 60;
    constexpr int Records = 12;
    const auto textOf = [](int round) {
        return std::string(3000 + round % 7 * 500, static_cast<char>('a' + round % 26));
    };
    Random random(5);
    int lastRound = 0;
    for (int kill = 0; kill < Kills || lastRound == 0; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            SqliteStore store(file);
            close(started[1]);
            for (int round = store.GetInt("round") + 1;; ++round) {
                store.SetInt("round", round);
                for (int record = 0; record < Records; ++record) store.SetString(std::to_string(record), textOf(round));
                store.Flush();
                store.Run(round % 5 == 0 ? Phase::Shutdown : Phase::FrameEnd);
            }
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The first kills come early, while the file is still being created.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 200 * (kill + 1))));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const SqliteStore store(file);
        const int round = store.GetInt("round");
        ASSERT_GE(round, lastRound);
        ASSERT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
        for (int record = 0; record < Records; ++record) {
            ASSERT_TRUE(store.GetString(std::to_string(record)) == (round > 0 ? textOf(round) : "")) << "kill " << kill;
        }
        lastRound = round;
    }
}

}  // namespace
}  // namespace platform
