#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/load_handle.h"
#include "platform/scene/object.h"

namespace platform {

/// Owns objects. Authored as content/scenes/<path>.json: a template whose children are the scene's top objects.
class Scene final : public Owner {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    /// The last piece of its path.
    const std::string& Name() const { return _name; }
    /// The hidden holder of its top objects, which themselves report no parent.
    Object& Root() const { return *_root; }

private:
    std::string _name;
    std::unique_ptr<Object> _root;
};

class Scenes final : public Module {
public:
    Scenes();
    ~Scenes() override;

    /// Adds the scene at once. The first one loaded becomes the active one.
    Scene& Load(std::string_view path);
    /// Fails when there is no such scene.
    LoadHandle LoadAsync(std::string_view path);
    /// Its objects are destroyed at the end of this frame; the handle is done some frames later.
    LoadHandle UnloadAsync(Scene* scene);

    int Count() const { return static_cast<int>(_loaded.size()); }
    /// In the order of loading.
    Scene& At(int index) const;
    /// The owner of new objects without a parent. When it is unloaded, the first loaded scene takes over.
    Scene& Active() const;
    void SetActive(Scene* scene) { _active = scene; }
    /// Holds the objects that outlive every scene. It is not counted.
    Scene& Persistent() const { return *_persistent; }

    /// Part of the frame's destruction.
    void FinishUnloads();
    /// Destroys every object, the latest scene's first.
    void DestroyAll();

private:
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<Ref<Scene>> _unloading;
    Ref<Scene> _active;
};

/// The first active object with that tag in any scene, or null. It walks everything: keep the result.
Object* FindObjectWithTag(std::string_view tag);
/// The top holders of the loaded scenes and of the persistent one.
std::vector<Object*> SceneRoots();

/// Every T in every scene, in hierarchy order.
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> all;
    for (Object* root : SceneRoots()) {
        for (T* found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}

}  // namespace platform
