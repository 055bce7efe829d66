#include "platform/services/local/sqlite_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/random.h"
#include "platform/services/local/temporary_folder.h"

namespace platform {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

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
