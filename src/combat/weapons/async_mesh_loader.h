#pragma once

#include "shell/game.h"

namespace game::weapons {

/// Loads a weapon's model in the background and shows it below itself; a placeholder stands in when that takes long.
class AsyncMeshLoader final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// Shows the placeholder after a second of real time, unless the weapon's own model has come by then.
    void LoadDefaultAsset();
    /// Loads the weapon's own model and then runs the callback, at once if it is there. A failed load runs nothing.
    void Load(Callback<> onLoaded);
    /// Starts the load without showing anything. Works on an inspected template too.
    void Preload() const;
    /// 0 before the load starts, 1 once it is done.
    float LoadingPercent() const;

private:
    void OnStart() override;
    Routine LoadMesh(std::string model, Callback<> onLoaded);
    void LoadCompleted();
    void LoadDefaultCompleted();
    Object* ShowModel(const std::string& model);

    /// Model paths.
    std::string assetRef, defaultAssetRef;
    bool loadDefaultAsset = true;
    Ref<Object> _defaultMesh, _originalMesh;
};

}  // namespace game::weapons
