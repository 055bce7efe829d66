/*
 * Keeps the loaded scenes and takes them from file to destruction. Load fills a new root from a
 * template, lists the scene and then wakes it. UnloadAsync only queues a scene; FinishUnloads,
 * called late in the frame, retires its root and frees it. Searches go through the roots, the
 * persistent one first and then the loaded ones in order.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include "platform/assets/content.h"
#include "platform/assets/template_builder.h"
#include "platform/scene/life_cycle.h"

namespace platform {
namespace {

std::string SceneFile(std::string_view path) {
    return fmt::format("scenes/{}", path);
}

template <class Predicate>
Object* FindActive(const std::vector<Object*>& objects, Predicate matches) {
    for (Object* object : objects) {
        // An object is active only if all its parents are, so the whole branch can be skipped.
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (Object* found = FindActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

template <class Predicate>
Object* FindInScenes(Predicate matches) {
    for (const Object* root : SceneRoots()) {
        if (Object* found = FindActive(root->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)), _root(new Object(_name)) {
    // This mark makes Object::Parent return null for the scene's top objects.
    _root->_scene = this;
}
Scene::~Scene() = default;

Scenes::Scenes() : _persistent(std::make_unique<Scene>("Persistent")) {}
Scenes::~Scenes() = default;

Scene& Scenes::Load(std::string_view path) {
    // "worlds/ice" gives "ice". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    auto scene = std::make_unique<Scene>(std::string(path.substr(path.rfind('/') + 1)));
    TemplateBuilder::Fill(scene->Root(), TemplateBuilder::Expanded(SceneFile(path)));
    // Listed before it is woken, so that whatever runs on waking can already find it among the
    // loaded scenes.
    Scene& loaded = *_loaded.emplace_back(std::move(scene));
    LifeCycle::Wake(loaded.Root());
    return loaded;
}

LoadHandle Scenes::LoadAsync(std::string_view path) {
    // The path is copied because the view may be gone by the time the load runs.
    return Use<Loads>().Begin(path, [this, path = std::string(path)] {
        return Use<Content>().Has(SceneFile(path)) ? Loads::Result{true, &Load(path)} : Loads::Result{};
    });
}

LoadHandle Scenes::UnloadAsync(Scene* scene) {
    _unloading.emplace_back(scene);
    return Use<Loads>().Begin("unload", [] { return Loads::Result{true}; });
}

Scene& Scenes::At(int index) const {
    return *_loaded.at(static_cast<std::size_t>(index));
}

Scene& Scenes::Active() const {
    if (_active) return *_active;
    return _loaded.empty() ? *_persistent : *_loaded.front();
}

void Scenes::DestroyAll() {
    for (auto scene = _loaded.rbegin(); scene != _loaded.rend(); ++scene) _unloading.emplace_back(scene->get());
    FinishUnloads();
    LifeCycle::Retire(_persistent->Root());
    _persistent = std::make_unique<Scene>("Persistent");
}

void Scenes::FinishUnloads() {
    // The queue is emptied first, so an unload requested while these are retired waits for the
    // next call instead of changing the list under the loop.
    for (Scene* scene : std::exchange(_unloading, {})) {
        // A scene queued twice is null the second time, as its first entry has destroyed it.
        if (!scene) continue;
        LifeCycle::Retire(scene->Root());
        const auto place =
            std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == scene; });
        if (place == _loaded.end()) continue;
        // Holds the scene until it is out of the list; it is destroyed at the end of this pass.
        const std::unique_ptr<Scene> unloaded = std::move(*place);
        _loaded.erase(place);
    }
}

std::vector<Object*> SceneRoots() {
    const Scenes& scenes = Use<Scenes>();
    std::vector<Object*> roots{&scenes.Persistent().Root()};
    for (int i = 0; i < scenes.Count(); ++i) roots.push_back(&scenes.At(i).Root());
    return roots;
}

Object* FindObjectWithTag(std::string_view tag) {
    return FindInScenes([tag](const Object& object) { return object.Tag() == tag; });
}

}  // namespace platform
