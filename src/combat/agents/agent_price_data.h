#pragma once

// Price tables for the agents, in the form of a remote configuration. No system reads them at present: the prices in
// use are those of the catalogue and of the SoldierSystem.

#include <string>
#include <vector>

#include "shell/game.h"

namespace game::agents {

struct AgentRemoteData {
    struct Entry {
        std::string AgentName;
        int GemPrice = 0;

        void Describe(Fields& fields) {
            fields.Add("AgentName", AgentName);
            fields.Add("GemPrice", GemPrice);
        }
    };

    std::vector<Entry> AgentPriceList;

    void Describe(Fields& fields) { fields.Add("AgentPriceList", AgentPriceList); }
};

struct AgentUpgradePriceData {
    struct Entry {
        int Level = 0, Price = 0;

        void Describe(Fields& fields) {
            fields.Add("Level", Level);
            fields.Add("Price", Price);
        }
    };

    std::vector<Entry> AgentUpgradePriceList;

    void Describe(Fields& fields) { fields.Add("AgentUpgradePriceList", AgentUpgradePriceList); }
};

}  // namespace game::agents
