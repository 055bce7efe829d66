#include "platform/ui/button.h"
#include "roster/base/base_building_system.h"

namespace game::mission_menu {

/// Marks a base on the map. Its button does nothing.
class MapBaseInfo final : public Component {
public:
    void Describe(Fields& fields) override { fields.Child("button", button, "."); }
    void Init(const base::BaseData& data) { baseData = data; }

    base::BaseData baseData;

private:
    Ref<Button> button;
};
REGISTER_COMPONENT(MapBaseInfo);

}  // namespace game::mission_menu
