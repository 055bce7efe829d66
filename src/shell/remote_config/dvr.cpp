/*
 * Looks each key up in the RemoteConfig service and wraps the variable that comes back. The
 * built-in default is read on each call, before the service is asked, even when a remote value
 * exists.
 */
#include "shell/remote_config/dvr.h"

#include "platform/assets/content.h"
#include "platform/services/remote_config.h"

namespace game::remote_config {

Node DVR::BuiltInDefault(std::string_view key) {
    return Use<Content>().Read("remote_defaults").At(key);
}

RemoteValue<int> DVR::Int(std::string_view key) {
    return RemoteValue(Use<RemoteConfig>().Int(key, BuiltInDefault(key).As<int>()));
}

RemoteValue<double> DVR::Number(std::string_view key) {
    return RemoteValue(Use<RemoteConfig>().Double(key, BuiltInDefault(key).AsNumber()));
}

RemoteValue<bool> DVR::Flag(std::string_view key) {
    return RemoteValue(Use<RemoteConfig>().Bool(key, BuiltInDefault(key).AsBool()));
}

RemoteJson DVR::Document(std::string_view key) {
    // The key goes along because RemoteJson names it in refusals and files its last usable text
    // under it.
    return {Use<RemoteConfig>().String(key, BuiltInDefault(key).Text()), key};
}

}  // namespace game::remote_config
