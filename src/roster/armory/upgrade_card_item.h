#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
namespace game::weapons {
class WeaponSystem;
}

namespace game::armory {

/// A list cell with an owned weapon's picture, name and cards. No page uses it at present.
class UpgradeCardItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(std::string_view weaponKey);

private:
    weapons::WeaponSystem* weaponSystem = nullptr;
    Ref<Text> weaponNameLabel, amountLabel;
    Ref<Image> weaponImage;
};

}  // namespace game::armory
