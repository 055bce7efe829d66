#pragma once

#include "platform/services/local/local_services.h"
#include "platform/services/local/temporary_folder.h"
#include "tests/support/world_test.h"

namespace platform {

/// A WorldTest whose world has every local service, on a data folder of its own. The folder is the first base so that
/// it outlives the world.
class ServicesTest : private TemporaryFolder, public WorldTest {
protected:
    ServicesTest() { InstallLocalServices({.dataFolder = Path()}); }

    std::filesystem::path DataFile(std::string_view name) const { return Path() / name; }
};

}  // namespace platform
