#pragma once

#include <gmock/gmock.h>

#include "platform/assets/content.h"
#include "platform/assets/templates.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace platform {

/// An empty world with the real content, stepped at 60 frames a second unless a test asks for another rate.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0F / 60;

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(frameSeconds);
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / frameSeconds)); }

    /// What RunFrames steps; a test may play at another frame rate.
    float frameSeconds = FrameSeconds;

    /// Instantiates a template written in the test.
    Object* Build(std::string_view json, Object* parent = nullptr) {
        const std::string path = "inline/" + std::to_string(++_built);
        Use<Content>().Provide("templates/" + path, json);
        return Instantiate(path, parent);
    }

    World world;

private:
    int _built = 0;
};

}  // namespace platform
