#include "combat/weapons/async_mesh_loader.h"

#include "platform/model/model_library.h"
#include "platform/render/model.h"

namespace game::weapons {

REGISTER_COMPONENT(AsyncMeshLoader);

namespace {

constexpr float PlaceholderDelay = 1;

/// One load for each model, however many weapon objects show it.
class MeshLoads final : public Module {
public:
    LoadHandle Find(const std::string& model) const {
        const auto found = _loads.find(model);
        return found == _loads.end() ? LoadHandle() : found->second;
    }

    LoadHandle Begin(const std::string& model) {
        LoadHandle& load = _loads[model];
        if (load.Status() == LoadStatus::Failed) {
            load = Use<Loads>().Begin("models/" + model,
                                      [model] { return Loads::Result{Use<ModelLibrary>().Get(model) != nullptr}; });
        }
        return load;
    }

private:
    std::map<std::string, LoadHandle> _loads;
};

}  // namespace

void AsyncMeshLoader::Describe(Fields& fields) {
    fields.Require("assetRef", assetRef);
    fields.Add("loadDefaultAsset", loadDefaultAsset);
    fields.Add("defaultAssetRef", defaultAssetRef);
}

void AsyncMeshLoader::Check() const {
    Use<ModelLibrary>().Get(assetRef);
    if (loadDefaultAsset) Use<ModelLibrary>().Get(defaultAssetRef);
}

void AsyncMeshLoader::OnStart() {
    StartRoutine(LoadMesh());
}

void AsyncMeshLoader::LoadDefaultAsset() {
    if (loadDefaultAsset) StartRoutine(LoadPlaceholder());
}

void AsyncMeshLoader::Preload() const {
    Use<MeshLoads>().Begin(assetRef);
}

float AsyncMeshLoader::LoadingPercent() const {
    const LoadHandle load = Use<MeshLoads>().Find(assetRef);
    if (!load.IsValid()) return 0;
    return load.IsDone() ? 1 : load.Progress();
}

Routine AsyncMeshLoader::LoadMesh() {
    const LoadHandle load = Use<MeshLoads>().Begin(assetRef);
    if (!load.IsDone()) co_await load;
    if (load.Status() != LoadStatus::Succeeded) co_return;
    if (_defaultMesh) _defaultMesh->Destroy();
    _originalMesh = ShowModel(assetRef);
}

Routine AsyncMeshLoader::LoadPlaceholder() {
    co_await RealSeconds(PlaceholderDelay);
    if (_originalMesh) co_return;
    const LoadHandle load = Use<MeshLoads>().Begin(defaultAssetRef);
    co_await load;
    if (load.Status() == LoadStatus::Succeeded && !_originalMesh && !_defaultMesh) {
        _defaultMesh = ShowModel(defaultAssetRef);
    }
}

Object* AsyncMeshLoader::ShowModel(const std::string& model) {
    Object* mesh = Object::Create("Mesh", &GetObject());
    mesh->Add<Model>([&](Model& shown) { shown.SetModel(model); });
    return mesh;
}

}  // namespace game::weapons
