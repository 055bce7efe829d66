#pragma once

#include <optional>

#include "platform/core/module.h"
#include "platform/scene/object.h"
#include "platform/services/local/service_prompts.h"

namespace platform {

/// Shows what the local services ask for, from the templates in content/templates/services/.
class ServiceScreens final : public Module {
public:
    ServiceScreens();

private:
    void Refresh();
    static Object* Open(std::string_view name);
    static void Close(Ref<Object>& screen);

    std::optional<Prompt> _shown;
    Ref<Object> _dialog, _banner;
};

}  // namespace platform
