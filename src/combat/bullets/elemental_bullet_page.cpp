/*
 * Builds a card for each elemental bullet, shows the page and waits for one card to report a
 * claim. The claim locks the other cards, loads the chosen bullet into the carried weapon and
 * draws attention to the continue label, while the continue button hides the page.
 */
#include "combat/bullets/elemental_bullet_page.h"

#include "combat/bullets/bullet_manager.h"
#include "combat/bullets/elemental_bullet_item.h"
#include "platform/ui/button.h"

namespace game::bullets {

REGISTER_COMPONENT(ElementalBulletPage);

namespace {
constexpr float PulseScale = 1.2F;
constexpr float PulseDuration = 0.5F;
}  // namespace

void ElementalBulletPage::Describe(Fields& fields) {
    fields.Require("elementalBullets", elementalBullets);
    fields.Shared("hasElementalBulletTutorial", hasElementalBulletTutorial);
    fields.Require("bulletItemTemplate", bulletItemTemplate);
    fields.Child("bulletItemParent", bulletItemParent, "Cards");
    fields.Child("continueButton", continueButton);
    fields.Child("tapToContinueLabel", tapToContinueLabel, "ContinueButton/Label");
}

void ElementalBulletPage::OnCreate() {
    continueButton->onClick.Listen(this, &ElementalBulletPage::Hide);
}

void ElementalBulletPage::Show() {
    for (const BulletContainer* bullet : elementalBullets) {
        auto* card = Instantiate<ElementalBulletItem>(bulletItemTemplate, bulletItemParent);
        card->GetObject().SetName(std::string(EnumName(bullet->bulletType)) + "Card");
        card->Init(*bullet, {this, &ElementalBulletPage::OnBulletClaim}, hasElementalBulletTutorial->Get());
        _bulletItems.emplace_back(card);
    }
    // Cleared only after the loop, because each card reads it: cleared inside, it would leave just
    // the first card free.
    hasElementalBulletTutorial->Set(false);
    View().Show();
}

void ElementalBulletPage::OnBulletClaim(ElementalBulletItem* claimedItem) {
    for (ElementalBulletItem* card : _bulletItems) {
        // The claimed card has already locked itself without the overlay; locking it here would
        // put the overlay on it.
        if (card != claimedItem) card->SetLocked(true);
    }
    BulletManager::Instance()->LoadCarriedWeapon(claimedItem->Bullet().bulletType);
    // Yoyo runs each second pass backwards, so the label swells to 1.2 and shrinks again for as
    // long as the tween lives.
    TweenScale(this, *tapToContinueLabel, PulseScale, PulseDuration).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace game::bullets
