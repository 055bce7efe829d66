/*
 * Moves game state between the shared variables and the saved records. Init lets every system
 * load, then reads the five records kept here and sets the variables; from then on each write
 * builds a fresh record from them. WriteRecords fills the store, called by Save or by the
 * OnCommitting signal at the end of a frame. Playtime has no shared variable: it lives in
 * PlayTimeData, which CalculatePlayTime advances.
 */
#include "shell/save/save_load_manager.h"

#include "platform/services/key_value_store.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/save/records.h"

namespace game::save {

REGISTER_ASSET(SaveLoadManager);

namespace {

constexpr std::string_view PlaytimeKey = "playtime_data";
/// Far beyond any play, and low enough that arithmetic on a mission index cannot overflow.
constexpr int MaxMissionIndex = 1'000'000;
constexpr float MaxAimSensitivity = 100;
// In seconds, like playtime. The flags and the event names repeat these numbers, so they have to
// change together.
constexpr int FirstPlaytimeMark = 5000;
constexpr int SecondPlaytimeMark = 6000;

// SavePlayerData fills this by position, so the order of the members must match its list. All four
// are int: swapping two would still compile, and would save money as gold, for example.
struct PlayerSaveData {
    static constexpr std::string_view Key = "player_data";
    void Describe(Fields& fields) {
        fields.Add("money", money);
        fields.Add("gold", gold);
        fields.Add("reviveKitAmount", reviveKitAmount);
        fields.Add("grenadeAmount", grenadeAmount);
    }

    int money = 0;
    int gold = 0;
    int reviveKitAmount = 0;
    int grenadeAmount = 0;
};

struct ProgressionSaveData {
    static constexpr std::string_view Key = "progression_data";
    void Describe(Fields& fields) {
        fields.Add("completedMissionCount", completedMissionCount);
        fields.Add("currentMissionIndex", currentMissionIndex);
    }

    int completedMissionCount = 0;
    int currentMissionIndex = 0;
};

struct SettingsSaveData {
    static constexpr std::string_view Key = "settings_data";
    void Describe(Fields& fields) {
        fields.Add("isMusicOn", isMusicOn);
        fields.Add("isSoundOn", isSoundOn);
        fields.Add("isVibrationOn", isVibrationOn);
        fields.Add("aimSensitivity", aimSensitivity);
        fields.Add("isPowerSaveModeOn", isPowerSaveModeOn);
    }

    // These initial values are also the settings of a new player, since LoadOrDefault falls back
    // on Record{}.
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    float aimSensitivity = 1;
    bool isPowerSaveModeOn = false;
};

struct TutorialSaveData {
    static constexpr std::string_view Key = "tutorial_data";
    void Describe(Fields& fields) {
        fields.Add("hasSpecialBulletTutorial", hasSpecialBulletTutorial);
        fields.Add("hasElementalBulletTutorial", hasElementalBulletTutorial);
        fields.Add("equipTutorial", equipTutorial);
    }

    bool hasSpecialBulletTutorial = true;
    bool hasElementalBulletTutorial = true;
    /// A weapon was given and the lesson that shows how to equip it has not begun.
    bool equipTutorial = false;
};

// An absent record and an unreadable one look alike here: both give Record{}. Records::Load has
// set the unreadable text aside by then.
template <class Record>
Record LoadOrDefault() {
    return Records::Load<Record>(Record::Key).value_or(Record{});
}

template <class Record>
void Store(const Record& record, bool saveImmediately) {
    Records::Save(Record::Key, record, saveImmediately);
}

}  // namespace

void PlaytimeData::Describe(Fields& fields) {
    fields.Add("createTime", createTime);
    fields.Add("playtime", playtime);
    fields.Add("record5000", record5000);
    fields.Add("record6000", record6000);
}

void SaveLoadManager::Describe(Fields& fields) {
    fields.Add("systems", systems);
    fields.Shared("isMusicOn", isMusicOn);
    fields.Shared("isSoundOn", isSoundOn);
    fields.Shared("isVibrationOn", isVibrationOn);
    fields.Shared("aimSensitivity", aimSensitivity);
    fields.Shared("isPowerSaveModeOn", isPowerSaveModeOn);
    fields.Shared("money", money);
    fields.Shared("goldCurrency", goldCurrency, "gold");
    fields.Shared("reviveKitAmount", reviveKitAmount);
    fields.Shared("grenadeAmount", grenadeAmount);
    fields.Shared("completedMissionCount", completedMissionCount);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("hasSpecialBulletTutorial", hasSpecialBulletTutorial);
    fields.Shared("hasElementalBulletTutorial", hasElementalBulletTutorial);
    fields.Shared("equipTutorial", equipTutorial);
}

void SaveLoadManager::Init() {
    for (System* system : systems) system->LoadData();
    LoadOwnRecords();
    _lastSaveTime = 0;
    // The exchange returns the old value, so just the first Init subscribes, and another one
    // reloads without adding a listener. The flag also opens Save, which must not run before the
    // variables are loaded.
    if (!std::exchange(_isLoaded, true)) Use<Records>().OnCommitting.Listen(this, &SaveLoadManager::WriteRecords);
}

void SaveLoadManager::LoadOwnRecords() {
    const auto player = LoadOrDefault<PlayerSaveData>();
    // A negative amount becomes 0: a saved -50 loads as 0, while 120 stays 120.
    money->Set(std::max(player.money, 0));
    goldCurrency->Set(std::max(player.gold, 0));
    reviveKitAmount->Set(std::max(player.reviveKitAmount, 0));
    grenadeAmount->Set(std::max(player.grenadeAmount, 0));

    const auto progression = LoadOrDefault<ProgressionSaveData>();
    // Both mission numbers are held between 0 and MaxMissionIndex: 2,000,000 loads as 1,000,000.
    currentMissionIndex->Set(Clamp(progression.currentMissionIndex, 0, MaxMissionIndex));
    completedMissionCount->Set(Clamp(progression.completedMissionCount, 0, MaxMissionIndex));

    const auto settings = LoadOrDefault<SettingsSaveData>();
    isMusicOn->Set(settings.isMusicOn);
    isSoundOn->Set(settings.isSoundOn);
    isVibrationOn->Set(settings.isVibrationOn);
    aimSensitivity->Set(Clamp(settings.aimSensitivity, 0, MaxAimSensitivity));
    isPowerSaveModeOn->Set(settings.isPowerSaveModeOn);

    const auto tutorial = LoadOrDefault<TutorialSaveData>();
    hasSpecialBulletTutorial->Set(tutorial.hasSpecialBulletTutorial);
    hasElementalBulletTutorial->Set(tutorial.hasElementalBulletTutorial);
    equipTutorial->Set(tutorial.equipTutorial);

    // Serves twice: as the result when nothing can be read, and as the defaults under a record
    // that lacks a field. So createTime is set either way.
    const PlaytimeData fresh{WallClock::UtcNow()};
    PlayTimeData = Records::Load(PlaytimeKey, fresh).value_or(fresh);
}

void SaveLoadManager::Save() {
    if (!_isLoaded) return;
    Records::SaveInt("data_version", Version, false);
    // Everything goes into the store first, without a flush of its own, so that the one below
    // commits it together.
    WriteRecords();
    Use<KeyValueStore>().Flush();
    // The action that asked for this may go on to change more in the same frame.
    Records::Flush();
}

// Also runs inside Records::Run, which clears its due flag after this returns. So the writers get
// false: they only have to fill the store, which Run flushes next.
void SaveLoadManager::WriteRecords() {
    for (System* system : systems) system->SaveData(false);
    SavePlayerData(false);
    SaveProgressionData(false);
    SaveSettingsData(false);
    SaveTutorialData(false);
    SavePlaytimeData();
}

void SaveLoadManager::SavePlayerData(bool saveImmediately) {
    Store(PlayerSaveData{money->Get(), goldCurrency->Get(), reviveKitAmount->Get(), grenadeAmount->Get()},
          saveImmediately);
}

void SaveLoadManager::SaveProgressionData(bool saveImmediately) {
    Store(ProgressionSaveData{completedMissionCount->Get(), currentMissionIndex->Get()}, saveImmediately);
}

void SaveLoadManager::SaveSettingsData(bool saveImmediately) {
    Store(SettingsSaveData{isMusicOn->Get(), isSoundOn->Get(), isVibrationOn->Get(), aimSensitivity->Get(),
                           isPowerSaveModeOn->Get()},
          saveImmediately);
}

void SaveLoadManager::SaveTutorialData(bool saveImmediately) {
    Store(TutorialSaveData{hasSpecialBulletTutorial->Get(), hasElementalBulletTutorial->Get(), equipTutorial->Get()},
          saveImmediately);
}

// Asks for no flush: the playtime goes to disk with the next commit that something else requests.
void SaveLoadManager::SavePlaytimeData() {
    Records::Save(PlaytimeKey, PlayTimeData, false);
}

void SaveLoadManager::CalculatePlayTime() {
    const double now = Time::PreciseRealNow();
    // The sum stops at the largest int instead of overflowing. After Init _lastSaveTime is 0, so
    // the first call counts from the clock's zero.
    PlayTimeData.playtime = SaturatingAdd(PlayTimeData.playtime, TruncateToInt(now - _lastSaveTime));
    _lastSaveTime = now;

    // One call reports at most one mark. With 6100 seconds and both flags unset, this call reports
    // the first mark and the next call the second. The flags belong to the saved playtime record,
    // so a mark that was saved is not reported again in a later run.
    if (PlayTimeData.playtime >= FirstPlaytimeMark && !PlayTimeData.record5000) {
        PlayTimeData.record5000 = true;
        analytics::AnalyticsController::TrackAttributionEvent("D0_playtime_more_than_5000");
    } else if (PlayTimeData.playtime >= SecondPlaytimeMark && !PlayTimeData.record6000) {
        PlayTimeData.record6000 = true;
        analytics::AnalyticsController::TrackAttributionEvent("D0_playtime_more_than_6000");
    }
}

}  // namespace game::save
