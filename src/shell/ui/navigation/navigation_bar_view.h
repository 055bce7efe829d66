#pragma once

#include "shell/ui/page.h"

namespace game::ui {

/// The five tabs at the bottom of the menu. It exists only while the menu is loaded.
class NavigationBarView final : public Page {
public:
    /// A tab's number is its place among the bar's tabs.
    enum class Tab { Store, Weapon, Mission, Soldier, League };
    static constexpr int NoTab = -1;

    void Describe(Fields& fields) override;

    void Show(Tab targetTab);
    /// Deselects every tab, which closes its page.
    void Hide();

    Ref<Object> missionItemPointTarget;

private:
    void OnCreate() override;

    IntVariable* currentNavbarIndex = nullptr;
};

}  // namespace game::ui
