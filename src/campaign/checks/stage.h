#pragma once

#include "shell/game.h"

namespace game::level_checks {

/// Puts the colliders of a scene or of a template into the physics world for as long as it lives, and nothing else.
class Stage {
public:
    static Stage OfScene(std::string_view path);
    explicit Stage(const Object& inspected);
    Stage(const Stage&) = delete;
    ~Stage();

private:
    Ref<Object> _root;
};

}  // namespace game::level_checks
