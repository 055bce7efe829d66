#pragma once

#include "shell/system.h"

namespace game::remote_config {

/// Hands the remote configuration to its `systems`, in their order.
class AbTestSystem final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// Hands over now if the configuration is ready, else when it becomes so.
    void Init();
    /// Hands over the built-in defaults if it is still not ready.
    void SetConfigs();
    void OnConfigInitialized();

private:
    void LoadRemoteEnemyConfigData();

    std::vector<System*> systems;
    BoolVariable* isReloadButtonEnabled = nullptr;
    BoolVariable* elementalBulletEnabled = nullptr;
    BoolVariable* loadoutEnabled = nullptr;
};

}  // namespace game::remote_config
