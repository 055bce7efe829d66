#pragma once

#include "shell/game.h"

namespace game::store {

class StorePage;
class StoreSystem;

/// On the Store tab: opens the page, and shows a badge while the free money or a free crate is waiting.
class StoreNavigationItem final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(FollowFreeItems()); }
    Routine FollowFreeItems();
    void OnShow();
    void OnHide();

    StoreSystem* storeSystem = nullptr;
    Ref<Object> label;

    Ref<StorePage> _page;
};

}  // namespace game::store
