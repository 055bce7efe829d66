#pragma once

#include "shell/system.h"

namespace game::save {

struct PlaytimeData {
    void Describe(Fields& fields);

    DateTime createTime;
    /// Seconds.
    int playtime = 0;
    bool record5000 = false;
    bool record6000 = false;
};

/// Loads and saves the records of its `systems`, in their order, and then the five that belong to no system.
class SaveLoadManager final : public DataAsset {
public:
    static constexpr int Version = 2;

    void Describe(Fields& fields) override;

    void Init();
    /// Everything, with one flush. Does nothing before Init, when it would only write defaults over the save.
    void Save();

    void SavePlayerData(bool saveImmediately);
    void SaveProgressionData(bool saveImmediately);
    void SaveSettingsData(bool saveImmediately);
    void SaveTutorialData(bool saveImmediately);
    void SavePlaytimeData();

    /// Adds the real time since the last call, or since the start.
    void CalculatePlayTime();

    PlaytimeData PlayTimeData;
    IntVariable* money = nullptr;
    IntVariable* goldCurrency = nullptr;
    IntVariable* reviveKitAmount = nullptr;
    IntVariable* grenadeAmount = nullptr;
    IntVariable* completedMissionCount = nullptr;
    IntVariable* currentMissionIndex = nullptr;

private:
    void LoadOwnRecords();
    void WriteRecords();

    std::vector<System*> systems;
    BoolVariable* isMusicOn = nullptr;
    BoolVariable* isSoundOn = nullptr;
    BoolVariable* isVibrationOn = nullptr;
    FloatVariable* aimSensitivity = nullptr;
    BoolVariable* isPowerSaveModeOn = nullptr;
    BoolVariable* hasSpecialBulletTutorial = nullptr;
    BoolVariable* hasElementalBulletTutorial = nullptr;
    BoolVariable* equipTutorial = nullptr;

    double _lastSaveTime = 0;
    bool _isLoaded = false;
};

}  // namespace game::save
