/*
 * Mirrors the state of ServicePrompts on screen. Each change signal runs Refresh, which compares
 * the current prompt and the banner flag with what is open, then creates or destroys screens to
 * match.
 */
#include "platform/ui/screens/service_screens.h"

#include "platform/assets/templates.h"

namespace platform {

ServiceScreens::ServiceScreens() {
    Use<ServicePrompts>().OnChanged.Listen(this, &ServiceScreens::Refresh);
}

void ServiceScreens::Refresh() {
    const ServicePrompts& prompts = Use<ServicePrompts>();
    if (prompts.Current() != _shown) {
        _shown = prompts.Current();
        Close(_dialog);
        if (_shown) _dialog = Open(EnumName(*_shown));
    }
    if (!prompts.IsBannerShown()) Close(_banner);
    if (prompts.IsBannerShown() && !_banner) _banner = Open("Banner");
}

Object* ServiceScreens::Open(std::string_view name) {
    Object* screen = Instantiate(fmt::format("services/{}", name));
    screen->KeepAcrossScenes();
    return screen;
}

void ServiceScreens::Close(Ref<Object>& screen) {
    if (!screen) return;
    screen->SetActive(false);
    // The reference is emptied here because Refresh reads an empty one as nothing being open.
    std::exchange(screen, nullptr)->Destroy();
}

}  // namespace platform
