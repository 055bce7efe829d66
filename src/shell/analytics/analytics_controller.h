#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/analytics.h"

namespace game::analytics {

using platform::EventId;
using platform::FlowReason;
using FlowType = platform::FlowDirection;

/// Every analytics event of the game goes through here. Without the service they are dropped.
class AnalyticsController {
public:
    static void GamePlayStarted();
    static void LevelStarted(int levelID);
    static EventId LevelCompleted();
    /// With the share of the running level's steps that were passed.
    static void LevelFailed(std::string_view reason);

    static void TrackUpgradeEvent(int levelID, std::string_view name, int level);
    static void TrackWeaponUnlockEvent(std::string_view source, int levelID, std::string_view weaponKey);
    static void TrackPanelOpenEvent(std::string_view panelName);
    /// `currency` is "soft" or "hard", `itemType` "cash" or "gold", and `finalAmount` the balance afterwards.
    static void TrackResourceEvent(FlowType type, std::string_view currency, int flowAmount, int finalAmount,
                                   std::string_view itemType, std::string_view itemID, FlowReason flowReason,
                                   const EventId& eventID = {});
    static EventId CustomEvent(std::string_view key, const std::map<std::string, std::string>& data);
    static EventId DesignEvent(std::string_view key);
    static void Checkpoint(std::string_view key);
    static void TrackAttributionEvent(std::string_view key);
    static void RewardedVideoSuggested(std::string_view placement);
};

}  // namespace game::analytics
