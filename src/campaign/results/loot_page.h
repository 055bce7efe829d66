#pragma once

#include <variant>

#include "platform/ui/sprite.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::agents {
class SoldierSystem;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::results {

struct MoneyLootData {
    int amount = 0;
    /// Offers to pay it once more for a video.
    bool canMultiply = false;
};
struct GoldLootData {
    int amount = 0;
};
struct WeaponLootData {
    std::string key;
};
struct SoldierLootData {
    std::string key;
};
struct ConsumableLootData {
    std::string key;
    int amount = 0;
};
struct InfinityEnergyLootData {};

/// An empty one is skipped, as is one whose key is unknown.
using LootData = std::variant<std::monostate, MoneyLootData, GoldLootData, WeaponLootData, SoldierLootData,
                              ConsumableLootData, InfinityEnergyLootData>;

/// Presents rewards that have already been granted, one after the other:
/// `co_await PanelManager::Get<LootPage>()->ShowLootCoroutine(title, {MoneyLootData{500}})`.
class LootPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// `title` is translated, and may be empty.
    void ShowLoots(std::string title, std::vector<LootData> loots);
    /// Ends when the last one has been collected. The presentation goes on even if the caller is destroyed.
    Routine ShowLootCoroutine(std::string title, std::vector<LootData> loots);
    void Hide();

private:
    void OnCreate() override;
    Routine Present(std::string title, std::vector<LootData> loots, RoutineHandle earlier);

    void ShowStep(std::monostate) {}
    void ShowStep(const MoneyLootData& loot);
    void ShowStep(const GoldLootData& loot);
    void ShowStep(const WeaponLootData& loot);
    void ShowStep(const SoldierLootData& loot);
    void ShowStep(const ConsumableLootData& loot);
    void ShowStep(const InfinityEnergyLootData& loot);
    /// Without an `icon` the image keeps the one it has.
    void ShowLoot(Button& button, Image& lootImage, Sprite icon, std::string headerText);

    void SetTitle(std::string title);
    void ClearCanvas();
    void MarkStepAsCompleted();
    void CollectCurrencyLoot();
    void EquipWeapon();
    void EquipSoldier();
    void CollectMultipliedMoneyReward();
    void OnVideoEnded(bool isWatched);

    ads::AdsSystem* adsSystem = nullptr;
    agents::SoldierSystem* soldierSystem = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    IntVariable* money = nullptr;
    Ref<Text> lootName, titleText;
    Ref<Object> titleRibbon, burst;
    Ref<Image> moneyImage, goldImage, consumableImage, infinityEnergyImage, weaponImage, soldierImage;
    Ref<ads::RewardedButton> multipleRewardedButton;
    Ref<Button> collectButton, equipButton;

    RoutineHandle _presentation;
    bool _isCurrentStepDone = true;
    int _moneyReward = 0;
    std::string _weaponKey, _soldierKey;
    Callback<> _equip;
};

}  // namespace game::results
