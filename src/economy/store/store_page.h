#pragma once

#include "economy/store/store_products.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Rect;
class ScrollView;
}  // namespace platform
namespace game::offers {
class OfferSystem;
class OfferLabel;
}  // namespace game::offers
namespace game::ui {
class ObjectFlow;
}

namespace game::store {

class NoAdsProductItem;
class StoreSystem;

enum class StoreCategory { Offer, Chest, Consumable, Weapon, Gold, Money };

/// The store: a tab of the menu, or a pop-up over a page that lacks something. It builds its cells when first shown.
class StorePage final : public ui::Page {
public:
    using Category = StoreCategory;

    /// Opens the pop-up form in front of `over`, by default the navigation bar, and ends when the store is hidden.
    static Routine ShowPopupAndWait(Category category, Object* over = nullptr);

    void Describe(Fields& fields) override;

    /// The tab form. A visible pop-up turns into it.
    void Show();
    void ShowAsPopup(Category category);
    /// Does nothing while it is visible.
    void Show(bool withBackButton, bool withShowSequence);
    void Hide();
    void SetFocus(Category category, bool isSequence);

private:
    void OnCreate() override;
    void SetForm(bool withBackButton);
    void SetLowerOffset(float offset);
    void CreateProducts();
    void CreateCrateCells();
    void CreateConsumableCells();
    void CreateWeaponCells();
    void AddMissingOfferLabels();
    void UpdateWeaponSection();

    StoreSystem* storeSystem = nullptr;
    offers::OfferSystem* offerSystem = nullptr;
    ValueList<ConsumablePacketData>* consumableProductData = nullptr;
    ValueList<ChestProductData>* crateProductData = nullptr;
    BoolVariable* consumableEnabled = nullptr;
    IntVariable* currentNavbarIndex = nullptr;
    TemplatePath freeMoneyCell, moneyCell, goldCell, freeConsumableCell, consumableCell, freeCrateCell, crateCell;
    TemplatePath weaponCell, weaponOfferLabel, soldierOfferLabel;
    Ref<NoAdsProductItem> noAdsProductItem;
    Ref<Object> chestContentParent, goldContentParent, consumableContentParent, weaponContentParent, coinContentParent;
    Ref<Object> consumableContentHeader, weaponContentHeader, offerPivot;
    Ref<Rect> layoutGroup;
    Ref<ScrollView> scrollRect;
    Ref<Button> backButton;
    Ref<ui::ObjectFlow> coinFlow, goldFlow;

    std::vector<Ref<offers::OfferLabel>> _currentOfferLabels;
};

}  // namespace game::store
