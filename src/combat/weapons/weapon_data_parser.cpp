#include "combat/weapons/weapon_model.h"

namespace game::weapons {

namespace {

struct WeaponData {
    std::string WeaponName;
    std::vector<WeaponStat> UpgradeStats;

    void Describe(Fields& fields) {
        fields.Add("WeaponName", WeaponName);
        fields.Add("UpgradeStats", UpgradeStats);
    }
};

struct WeaponConfig {
    std::vector<WeaponData> WeaponStatsList;

    void Describe(Fields& fields) { fields.Add("WeaponStatsList", WeaponStatsList); }
};

}  // namespace

/// Placed in a scene, it replaces the levels of the weapons that its table names (by name, not by key) for the rest of
/// the run: a way to try out other numbers without touching the catalogue.
class WeaponDataParser final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("jsonFile", jsonFile);
        fields.Shared("weaponModels", weaponModels);
    }

private:
    void OnStart() override {
        if (!jsonFile) return;
        for (WeaponModel& model : *weaponModels) {
            for (const WeaponData& entry : jsonFile->WeaponStatsList) {
                // A weapon without a level could not be fired.
                if (entry.WeaponName == model.name && !entry.UpgradeStats.empty())
                    model.upgradeStats = entry.UpgradeStats;
            }
        }
    }

    std::optional<WeaponConfig> jsonFile;
    WeaponModelValueList* weaponModels = nullptr;
};
REGISTER_COMPONENT(WeaponDataParser);

}  // namespace game::weapons
