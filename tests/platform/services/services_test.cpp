#include "tests/support/services_test.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/time.h"
#include "platform/services/app_state.h"
#include "platform/services/local/file_analytics.h"
#include "platform/services/local/file_notifications.h"
#include "platform/services/local/file_remote_config.h"
#include "platform/services/local/local_adverts.h"
#include "platform/services/local/local_dialogs.h"
#include "platform/services/local/sqlite_store.h"
#include "platform/services/notifications.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Gives the whole file as text, or an empty string if it cannot be opened.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(ServicesTest, RemoteValuesFollowTheFileAndFallBackOneByOne) {
    const auto deliver = [&](const char* text) {
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before the frames that pick it up.
        std::ofstream(DataFile("remote_config.json")) << text;
        RunSeconds(1);
    };
    RemoteConfig& config = Use<RemoteConfig>();
    EXPECT_TRUE(config.IsReady());
    // This reference is kept through the deliveries below; Get gives the value of the moment, so
    // nothing has to be looked up again.
    const IntVariable& level = config.Int("level", 6);

    CaptureStderr();
    // A whole number will do for a double. The other four do not fit the type they are asked for:
    // a string for a bool, an object for a string, a fraction for an int, and 1e12, which is
    // beyond a 32-bit int.
    deliver(R"({"level": 9, "delay": 2, "flag": "true", "text": {}, "half": 1.5, "huge": 1e12})");
    EXPECT_EQ(level.Get(), 9);
    EXPECT_EQ(config.Double("delay", 1.5).Get(), 2);
    EXPECT_FALSE(config.Bool("flag", false).Get());
    EXPECT_EQ(config.String("text", "default").Get(), "default");
    EXPECT_EQ(config.Int("half", 3).Get(), 3);
    EXPECT_EQ(config.Int("huge", 3).Get(), 3);
    // Each value that keeps its default is named once, with what was wrong with it.
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 4) << said;
    for (const char* key : {"flag", "text", "half", "huge"}) {
        EXPECT_THAT(said, HasSubstr(fmt::format("The remote value {} is ignored: ", key)));
    }
    EXPECT_THAT(said, HasSubstr("expected true or false"));

    // A file that is cut short, empty, not an object or holds a number beyond a double is refused
    // whole: the level stays at the 9 delivered before and does not fall back to 6.
    for (const char* malformed : {R"({"level": 1)", "[1]", "null", "", R"({"level": 1e999})"}) {
        deliver(malformed);
        EXPECT_EQ(level.Get(), 9) << malformed;
    }
    // An empty object is valid, and a value missing from it returns to its default.
    deliver("{}");
    EXPECT_EQ(level.Get(), 6);
}

TEST_F(ServicesTest, AnAwaitedRemoteFileMakesItReadyOnceWithItsValuesInPlace) {
    // With true the config waits for its file, and is not ready while there is none.
    FileRemoteConfig config(DataFile("late.json"), true);
    const IntVariable& level = config.Int("level", 6);
    std::vector<int> seenWhenReady;
    config.OnReady.Listen(&config, [&] { seenWhenReady.push_back(level.Get()); });
    config.Poll();
    EXPECT_FALSE(config.IsReady());
    // The cut text does not make it ready, the second does with 2 in place, and the third changes
    // the value without a second event.
    for (const char* text : {R"({"lev)", R"({"level": 2})", R"({"level": 3})"}) {
        std::ofstream(DataFile("late.json")) << text;
        config.Poll();
    }
    EXPECT_THAT(seenWhenReady, ElementsAre(2));
}

TEST_F(ServicesTest, AnAwaitedRemoteFileThatIsMalformedAtTheStartIsNotYetReady) {
    std::ofstream(DataFile("cut.json")) << R"({"level": 2,)";
    FileRemoteConfig config(DataFile("cut.json"), true);
    const IntVariable& level = config.Int("level", 6);
    EXPECT_FALSE(config.IsReady());
    // The whole text is as long as the cut one, 12 characters, so the size of the file would not
    // show the change.
    std::ofstream(DataFile("cut.json")) << R"({"level": 2})";
    config.Poll();
    EXPECT_TRUE(config.IsReady());
    EXPECT_EQ(level.Get(), 2);
}

// Notes the rewarded events in the order they arrive. The members are initialized before the
// constructor's body, so the listeners find them ready.
class AdvertsTest : public ServicesTest {
protected:
    AdvertsTest() {
        adverts.OnRewarded.Listen(&adverts, [this] { heard.push_back("rewarded"); });
        adverts.OnRewardedClosed.Listen(&adverts, [this] { heard.push_back("closed"); });
        adverts.OnRewardedShowFailed.Listen(&adverts, [this] { heard.push_back("failed"); });
    }
    Adverts& adverts = Use<Adverts>();
    std::vector<std::string> heard;
};

TEST_F(AdvertsTest, EachOutcomeArrivesOnceOnALaterFrameEvenAfterADoubleTap) {
    const std::pair<AdOutcome, std::vector<std::string>> cases[] = {{AdOutcome::Reward, {"rewarded", "closed"}},
                                                                    {AdOutcome::Close, {"closed"}},
                                                                    {AdOutcome::Fail, {"failed"}},
                                                                    {AdOutcome::None, {"failed"}}};
    for (const auto& [outcome, expected] : cases) {
        dynamic_cast<LocalAdverts&>(adverts).SetOutcome(outcome);
        EXPECT_EQ(adverts.IsRewardedAvailable(), outcome != AdOutcome::None);
        adverts.ShowRewarded("revive");
        // The second tap comes while the first prompt is still open, and must not add an outcome
        // of its own.
        if (Use<ServicePrompts>().Current()) adverts.ShowRewarded("revive");
        // Nothing is heard within the call itself, so a caller can finish its own work before a
        // listener runs.
        EXPECT_THAT(heard, IsEmpty());
        RunSeconds(1);
        EXPECT_EQ(std::exchange(heard, {}), expected);
        EXPECT_FALSE(Use<ServicePrompts>().Current());
    }
}

TEST_F(AdvertsTest, GameTimeStandsStillUntilThePlayerClosesTheCard) {
    adverts.ShowInterstitial("interstitial");
    RunSeconds(1);
    // The clock has not moved in a whole second of frames, as the card is still open.
    EXPECT_EQ(Time::Now(), 0);
    Use<ServicePrompts>().Answer(false);
    RunSeconds(1);
    EXPECT_NEAR(Time::Now(), 1, 0.05);
}

TEST_F(AdvertsTest, ABannerDestroyedWhileItLoadsNeverShows) {
    // The banner is shown as soon as it loads, so a load that still arrived after DestroyBanner
    // would bring it up. The second request shows that the listener does work.
    adverts.OnBannerLoaded.Listen(&adverts, &Adverts::ShowBanner);
    adverts.RequestBanner();
    adverts.DestroyBanner();
    RunFrames();
    EXPECT_FALSE(Use<ServicePrompts>().IsBannerShown());
    adverts.RequestBanner();
    RunFrames();
    EXPECT_TRUE(Use<ServicePrompts>().IsBannerShown());
}

TEST_F(ServicesTest, AReviewNeedsItsRequestAndEndsWithItsDialog) {
    const auto request = Use<Review>().Request();
    // A launch without a request is not an error to the caller: it completes, but without success.
    const auto refused = Use<Review>().Launch(nullptr);
    RunFrames();
    EXPECT_TRUE(refused->isDone && !refused->succeeded);
    const auto launch = Use<Review>().Launch(request.get());
    RunFrames(5);
    EXPECT_FALSE(launch->isDone);
    Use<ServicePrompts>().Answer(false);
    RunFrames();
    // Success means that the dialog has ended, not that the player agreed: the answer was false.
    EXPECT_TRUE(launch->isDone && launch->succeeded);
}

TEST_F(ServicesTest, AnalyticsAreBoundedAndStopWhenConsentIsWithdrawn) {
    const auto file = DataFile("analytics.jsonl");
    // The quote and the line break must be escaped to keep the event on one line, and the byte
    // 0xFF, which is never valid in UTF-8, becomes the replacement character. The float is written
    // as 0.3, without the digits it gains as a double.
    Use<Analytics>().LevelFailed("a \"quote\"\n\xFF", 0.3F);
    EXPECT_THAT(TextOf(file),
                testing::StartsWith(R"({"event":"level_failed","reason":"a \"quote\"\n�","progress":0.3,)"));

    // This offers some 3,000,000 bytes of names.
    for (int i = 0; i < 30; ++i) Use<Analytics>().Design(std::string(100'000, 'x'));
    const auto size = std::filesystem::file_size(file);
    EXPECT_LE(size, FileAnalytics::LargestFile);

    Use<Consent>().ShowSettings();
    // Answering the settings with false withdraws the consent, and the event after it must not
    // change the file.
    Use<ServicePrompts>().Answer(false);
    Use<Analytics>().PlayStarted();
    EXPECT_EQ(std::filesystem::file_size(file), size);
}

TEST_F(ServicesTest, AnAnalyticsLineThatTheDiskCannotTakeLeavesNoPartOfItself) {
    const auto file = DataFile("analytics.jsonl");
    Use<Analytics>().PlayStarted();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit leaves 100 bytes for a line of more than 1,000, so the write can fail partway. The
    // hard limit is passed on unchanged, as an ordinary process could not raise it again.
    const rlimit full{std::filesystem::file_size(file) + 100, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Use<Analytics>().Design(std::string(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    Use<Analytics>().Design("after");

    std::ifstream stream(file);
    int lines = 0;
    // A remnant of the failed line would run into the next one and make it invalid JSON. The two
    // lines left are the first event and "after".
    for (std::string line; std::getline(stream, line); ++lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(lines, 2);
}

TEST_F(ServicesTest, WhatIsDoneOnTheWayToTheBackgroundIsOnDiskWithoutAnotherFrame) {
    Use<Notifications>().Schedule({.title = "Stale"});
    // The listener does what a game does on its way out; SetInBackground must have saved it all by
    // the time it returns, as no frame follows.
    Use<AppState>().OnBackground.Listen(&Use<AppState>(), [] {
        Use<KeyValueStore>().SetInt("money", 5);
        Use<KeyValueStore>().Flush();
        Use<Notifications>().CancelAll();
        Use<Notifications>().Schedule({.title = "Crate", .fireTime = WallClock::Now()});
    });
    Use<AppState>().SetInBackground(true);
    // A second store opened on the file sees what was committed, not what the first one holds in
    // memory.
    EXPECT_EQ(SqliteStore(DataFile("save.db")).GetInt("money"), 5);
    EXPECT_THAT(TextOf(DataFile("notifications.json")), AllOf(HasSubstr("Crate"), Not(HasSubstr("Stale"))));
}

// Each start clears the schedule and names the channel again, and each trip to the background schedules the reminders
// anew: the file is written only when that leaves it otherwise than it was.
TEST_F(ServicesTest, TheScheduleIsWrittenOnlyWhenItChanges) {
    const std::filesystem::path file = DataFile("schedule.json");
    // A file written anew is younger than this.
    const std::filesystem::file_time_type old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // The times are taken once, so that the same reminders are equal in all the runs.
    const DateTime soon = WallClock::Now().AddHours(1), later = WallClock::Now().AddHours(2);
    // A start, then trips to the background with these reminders each; whether the file was written each time.
    const auto run = [&](const std::vector<std::vector<DateTime>>& trips) {
        std::vector<bool> written;
        FileNotifications notifications(file);
        std::error_code absent;
        // On the very first run there is no file yet; the error code keeps that from throwing.
        std::filesystem::last_write_time(file, old, absent);
        const auto note = [&] {
            written.push_back(std::filesystem::exists(file) && std::filesystem::last_write_time(file) != old);
            // The file is made old again after each look, so the next one sees only later writes.
            std::filesystem::last_write_time(file, old, absent);
        };
        notifications.CancelAll();
        notifications.Run(Phase::FrameEnd);
        notifications.RegisterChannel({"general", "General", "About everything"});
        notifications.Run(Phase::FrameEnd);
        note();
        for (const std::vector<DateTime>& reminders : trips) {
            notifications.CancelAll();
            for (const DateTime time : reminders) notifications.Schedule({"Crate", "Open it", time, "general"});
            notifications.Sync();
            note();
        }
        notifications.Run(Phase::Shutdown);
        return written;
    };
    // The start writes the new channel and the first trip its reminders. The same reminders again
    // change nothing, while dropping one, and then the other, does.
    EXPECT_THAT(run({{soon, later}, {soon, later}, {later}, {}}), ElementsAre(true, true, false, true, true));
    EXPECT_THAT(TextOf(file), AllOf(HasSubstr("About everything"), Not(HasSubstr("Crate"))));
    // The channel is already in the file, so neither the start nor an empty trip writes. The last
    // trip leaves a reminder behind for the next run to find.
    EXPECT_THAT(run({{}, {soon}}), ElementsAre(false, false, true));
    EXPECT_THAT(run({{}}), ElementsAre(true, false)) << "the start clears what the last run scheduled";
    EXPECT_THAT(TextOf(file), Not(HasSubstr("Crate")));

    // One that cannot be read is written whole at the first change.
    std::ofstream(file) << R"({"channels": [{"id": 4}]})";
    // The id is a number where the channels registered here have a text. With no trips, the one
    // entry is the start itself.
    EXPECT_THAT(run({}), ElementsAre(true));
    EXPECT_THAT(TextOf(file), HasSubstr("About everything"));
}

}  // namespace
}  // namespace platform
