#pragma once

// A system is a data asset that the shell visits at four moments. Which systems it visits, and in what order, is
// authored: the "systems" lists of SaveLoadManager, AbTestSystem and LoginManager. See docs/shell.md.

#include "shell/game.h"

namespace game {

class System : public DataAsset {
public:
    /// Reads its record or takes its defaults: first of all, before any remote value is known.
    virtual void LoadData() {}
    /// Copies its remote values: with the defaults or the real ones before Init, and again if the real ones come late.
    virtual void LoadRemoteConfig() {}
    /// Once, when the wait for the configuration is over. `host` lasts the whole run and carries its routines.
    virtual void Init([[maybe_unused]] Component& host) {}
    /// Writes its record and changes nothing. It can come at any time after LoadData, also before Init.
    virtual void SaveData([[maybe_unused]] bool saveImmediately) {}
};

}  // namespace game
