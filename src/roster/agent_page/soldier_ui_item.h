#pragma once

#include "shell/game.h"

namespace game::agents {
class SoldierSystem;
}
namespace game::widgets {
class ScrollUIItem;
}

namespace game::agent_page {

/// One agent in the list. It is never locked.
class SoldierUIItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string key, Callback<std::string> onSelected);
    /// Reads all that it shows from the soldier system and the live offers.
    void Refresh(const std::string& selectedItemKey);
    const std::string& Key() const { return _key; }

private:
    Ref<widgets::ScrollUIItem> item;
    agents::SoldierSystem* soldierSystem = nullptr;
    std::string _key;
    Callback<std::string> _onSelected;
};

}  // namespace game::agent_page
