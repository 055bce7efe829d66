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

}  // namespace playtest
