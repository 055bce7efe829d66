#include "shell/remote_config/remote_value.h"

#include "shell/remote_config/dvr.h"

namespace game::remote_config {

namespace {

struct UsableTexts final : Module {
    std::map<std::string, std::string, std::less<>> byKey;
};

}  // namespace

std::string& RemoteJson::LastUsableText() const {
    return Use<UsableTexts>().byKey.try_emplace(std::string(_key), DVR::BuiltInDefault(_key).Text()).first->second;
}

}  // namespace game::remote_config
