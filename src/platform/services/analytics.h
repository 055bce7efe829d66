#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/module.h"

namespace platform {

/// Links a later event to an earlier one. Empty links to none.
using EventId = std::string;

enum class FlowDirection { Source = 1, Sink = 2 };
enum class FlowReason { RewardedVideoAd = 0, InAppPurchase = 2, Progression = 3, Other = 5 };

struct ResourceFlow {
    FlowDirection direction = FlowDirection::Source;
    std::string currency;
    int amount = 0;
    /// After the change.
    int balance = 0;
    std::string itemType;
    std::string itemId;
    FlowReason reason = FlowReason::Other;
    EventId linkedEvent;
};

/// Sending never fails as far as the caller can tell. docs/services.md lists the members of each event.
class Analytics : public Module {
public:
    using NamedValues = std::map<std::string, std::string>;

    void PlayStarted();
    void LevelStarted(int level);
    EventId LevelCompleted();
    void LevelFailed(std::string_view reason, float progress);
    EventId Design(std::string_view name);
    void Resource(const ResourceFlow& flow);
    EventId Custom(std::string_view name, const NamedValues& data);
    void Checkpoint(std::string_view name);
    void Attribution(std::string_view name);
    void RewardedVideoSuggested(std::string_view placement, std::string_view kind = "default");

protected:
    struct Member {
        std::string_view name;
        std::variant<int, float, std::string_view, const NamedValues*> value;
    };
    virtual EventId Send(std::string_view event, const std::vector<Member>& members) = 0;
};

}  // namespace platform
