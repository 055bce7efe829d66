#pragma once

// Whatever exists once in a running game (the clock, the physics world, a page registry, a service) is a Module of the
// World. There are no mutable statics, so a test gets a clean game by making a new World.

#include <memory>
#include <vector>

#include "platform/core/owner.h"

namespace platform {

/// The points of a frame at which modules run, in this order.
enum class Phase {
    Input,
    Loading,
    // OnStart
    Physics,  ///< Once for each fixed step that is due: none or several times in a frame.
    Motion,   ///< Once, after the fixed steps: body poses and path following.
    // Update, routines
    Tweens,
    Animation,
    // LateUpdate
    Cameras,
    Effects,  ///< Particles, trails and sound.
    Layout,
    Draw,
    // Destruction
    FrameEnd,
    Shutdown,  ///< Once, after the last object is destroyed and before any module is.
};

class Module : public Owner {
public:
    /// Within a phase, modules run in the order in which they were first used.
    virtual void Run(Phase) {}
};

namespace detail {

int NewModuleSlot();
Module* FindModule(int slot);
Module& AddModule(int slot, std::unique_ptr<Module> module);

template <class T>
int ModuleSlot() {
    static const int slot = NewModuleSlot();
    return slot;
}

}  // namespace detail

/// The world's T if it has one yet.
template <class T>
T* FindModule() {
    return static_cast<T*>(detail::FindModule(detail::ModuleSlot<T>()));
}

/// Gives the world its T; for interfaces and for modules that take arguments. Once for each T.
template <class T, class Implementation = T, class... Args>
Implementation& Install(Args&&... args) {
    return static_cast<Implementation&>(
        detail::AddModule(detail::ModuleSlot<T>(), std::make_unique<Implementation>(std::forward<Args>(args)...)));
}

/// The world's T, made on first use. One that cannot be made without arguments must have been installed.
template <class T>
T& Use() {
    if (T* module = FindModule<T>()) return *module;
    if constexpr (std::is_default_constructible_v<T>) {
        return Install<T>();
    } else {
        Fatal(__PRETTY_FUNCTION__);
    }
}

/// Holds the modules that Use and Install reach. Only one exists at a time.
class ModuleSet {
public:
    ModuleSet();
    ModuleSet(const ModuleSet&) = delete;
    ModuleSet& operator=(const ModuleSet&) = delete;
    ~ModuleSet();

    void Run(Phase phase);

private:
    friend Module* detail::FindModule(int);
    friend Module& detail::AddModule(int, std::unique_ptr<Module>);
    std::vector<Module*> _bySlot;
    std::vector<std::unique_ptr<Module>> _inOrder;
};

}  // namespace platform
