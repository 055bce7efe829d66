/*
 * Turns Settings into a running set of services on top of the World member, which is constructed
 * before this constructor's body runs. Seed and clock are set first, so that the services
 * installed afterwards start with both in place. Boot is separate and only loads the first scene.
 */
#include "app/application.h"

#include "platform/audio/audio_output.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/data_folder.h"
#include "platform/services/local/local_services.h"
#include "platform/ui/screens/service_screens.h"

namespace app {

using namespace platform;

Application::Application(const Settings& settings) {
    GameRandom().Seed(settings.seed);
    if (settings.isLive) Use<WallClock>().FollowSystemClock();
    if (settings.now) Use<WallClock>().StartAt(*settings.now);
    const auto dataFolder = settings.dataFolder.empty() ? DataFolder::DefaultPath() : settings.dataFolder;
    InstallLocalServices({dataFolder, settings.remoteConfig, settings.isLive});
    Use<ServiceScreens>();
    if (settings.isLive) Install<AudioOutput>(AudioOutput::Target::Speakers);
}

void Application::Boot() {
    Use<Scenes>().Load("LoginScene");
}

}  // namespace app
