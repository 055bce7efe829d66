/*
 * Finds models in the scene by their path; one command checks that at least one is there, the
 * other reports which way the first match faces.
 */
#include <cmath>

#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "tools/playtest/command.h"

namespace playtest {

PLAYTEST_COMMAND("expect-model", "PATH") {
    const std::string path = arguments.Word();
    const auto models = platform::FindComponents<platform::Model>();
    if (std::ranges::count(models, path, &platform::Model::Path) == 0)
        Fail("no active object shows the model {}", path);
}

PLAYTEST_COMMAND("heading", "PATH") {
    const std::string path = arguments.Word();
    const auto models = platform::FindComponents<platform::Model>();
    const auto shown = std::ranges::find(models, path, &platform::Model::Path);
    if (shown == models.end()) Fail("no active object shows the model {}", path);
    const platform::Vec3 forward = (*shown)->GetObject().Forward();
    // Degrees around the vertical axis, ignoring tilt: facing +z gives 0, +x gives 90 and -x gives
    // -90.
    Report(fmt::format("{:.1f}", std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>));
}

}  // namespace playtest
