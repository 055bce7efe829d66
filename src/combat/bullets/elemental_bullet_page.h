#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}

namespace game::bullets {

class BulletContainer;
class ElementalBulletItem;

/// Lets the player pick one elemental bullet before a level: free at its first showing, then for a video.
class ElementalBulletPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// The player must be armed.
    void Show();
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void OnBulletClaim(ElementalBulletItem* claimedItem);

    std::vector<BulletContainer*> elementalBullets;
    BoolVariable* hasElementalBulletTutorial = nullptr;
    TemplatePath bulletItemTemplate;
    Ref<Object> bulletItemParent, tapToContinueLabel;
    Ref<Button> continueButton;
    std::vector<Ref<ElementalBulletItem>> _bulletItems;
};

}  // namespace game::bullets
