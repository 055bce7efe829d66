#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace platform {
class Image;
class Shine;
class Text;
}  // namespace platform

namespace game::trial {

/// The picture and the name of the weapon on both trial pages. Place "roster/showcase".
class WeaponShowcase final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The picture stays out of sight until Pop.
    void Prepare(Sprite icon, std::string name);
    void Pop();

private:
    Ref<Image> weaponIcon;
    Ref<Text> weaponNameLabel;
    Ref<Shine> weaponShiny;
};

}  // namespace game::trial
