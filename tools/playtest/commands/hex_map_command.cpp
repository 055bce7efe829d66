#include "campaign/mission_menu/hex_map/mission_map_controller.h"
#include "tools/playtest/command.h"

namespace playtest {

// Shows the hexagonal map, which no page of the game opens. Use it after `noboot`.
PLAYTEST_COMMAND("hex-map", "LEVEL") {
    platform::Instantiate<game::mission_menu::MissionMapController>("hex_map/map")
        ->Init(std::stoi(arguments.Word()), false);
}

}  // namespace playtest
