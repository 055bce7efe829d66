#include "shell/game.h"

namespace game::util {

/// Marks the object that holds what lasts between missions. It does nothing, and nothing sets its instance.
class MetaManager final : public Component, public Singleton<MetaManager> {};

REGISTER_COMPONENT(MetaManager);

}  // namespace game::util
