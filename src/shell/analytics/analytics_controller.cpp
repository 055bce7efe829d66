/*
 * Turns the game's events into calls on the platform's analytics service. Every method ends in
 * Send, which looks the service up for each call, so nothing here holds state or depends on the
 * order of calls. Some methods first build a key whose parts are joined by colons, and LevelFailed
 * first works out a progress value from the running level.
 */
#include "shell/analytics/analytics_controller.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/step_controller.h"

namespace game::analytics {

namespace {

// Takes a pointer to a service method and its arguments, so the test for a missing service is
// written once. The result type follows the method: without a service an EventId method returns a
// default EventId, and for a void method Result() is simply a void expression, which the
// conditional accepts.
template <class Method, class... Args>
auto Send(Method method, const Args&... args) {
    auto* service = FindModule<platform::Analytics>();
    using Result = decltype((service->*method)(args...));
    return service ? (service->*method)(args...) : Result();
}

}  // namespace

using platform::Analytics;

void AnalyticsController::GamePlayStarted() {
    Send(&Analytics::PlayStarted);
}

void AnalyticsController::LevelStarted(int levelID) {
    Send(&Analytics::LevelStarted, levelID);
}

EventId AnalyticsController::LevelCompleted() {
    return Send(&Analytics::LevelCompleted);
}

void AnalyticsController::LevelFailed(std::string_view reason) {
    const auto* level = levels::LevelController::Instance();
    // Stays 0 when no level is running or the level has no steps, which also avoids dividing by
    // zero.
    float progress = 0;
    if (level && !level->GetStepController().Steps().empty()) {
        const levels::StepController& steps = level->GetStepController();
        const auto passed = static_cast<float>(steps.CurrentStepIndex() - 1);
        // Rounds to tenths: a CurrentStepIndex of 4 among 7 steps means 3 passed, 3/7 is about
        // 0.43, and 0.4 is sent.
        progress = std::round(passed / static_cast<float>(steps.Steps().size()) * 10) / 10;
    }
    Send(&Analytics::LevelFailed, reason, progress);
}

void AnalyticsController::TrackUpgradeEvent(int levelID, std::string_view name, int level) {
    // Level 3, name "rifle" and upgrade level 5 give "Upgrade:3:rifle:5". The order of the parts
    // is the format of the key, so swapping them would make different events.
    DesignEvent(fmt::format("Upgrade:{}:{}:{}", levelID, name, level));
}

void AnalyticsController::TrackWeaponUnlockEvent(std::string_view source, int levelID, std::string_view weaponKey) {
    // The source comes before the level here, unlike in the upgrade key:
    // "Weapon_Unlock:shop:12:rifle".
    DesignEvent(fmt::format("Weapon_Unlock:{}:{}:{}", source, levelID, weaponKey));
}

void AnalyticsController::TrackPanelOpenEvent(std::string_view panelName) {
    DesignEvent(fmt::format("Panel_Open:{}", panelName));
}

void AnalyticsController::TrackResourceEvent(FlowType type, std::string_view currency, int flowAmount, int finalAmount,
                                             std::string_view itemType, std::string_view itemID, FlowReason flowReason,
                                             const EventId& eventID) {
    // The views are copied into strings, so the record owns its text and does not depend on the
    // caller's buffers.
    Send(&Analytics::Resource, platform::ResourceFlow{type, std::string(currency), flowAmount, finalAmount,
                                                      std::string(itemType), std::string(itemID), flowReason, eventID});
}

EventId AnalyticsController::CustomEvent(std::string_view key, const std::map<std::string, std::string>& data) {
    // The returned id can be passed on to TrackResourceEvent to link a flow of currency to this
    // event.
    return Send(&Analytics::Custom, key, data);
}

EventId AnalyticsController::DesignEvent(std::string_view key) {
    return Send(&Analytics::Design, key);
}

void AnalyticsController::Checkpoint(std::string_view key) {
    Send(&Analytics::Checkpoint, key);
}

void AnalyticsController::TrackAttributionEvent(std::string_view key) {
    Send(&Analytics::Attribution, key);
}

void AnalyticsController::RewardedVideoSuggested(std::string_view placement) {
    Send(&Analytics::RewardedVideoSuggested, placement, std::string_view("default"));
}

}  // namespace game::analytics
