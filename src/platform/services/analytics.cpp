/*
 * Turns typed calls into an event name with a list of named members and hands both to Send, which
 * a derived class implements. The members only view the caller's strings, so Send must copy
 * whatever it keeps after it returns. A returned id can be put into the linkedEvent of a later
 * ResourceFlow.
 */
#include "platform/services/analytics.h"

#include "platform/core/names.h"

namespace platform {

void Analytics::PlayStarted() {
    Send("play_started", {});
}

void Analytics::LevelStarted(int level) {
    Send("level_started", {{"level", level}});
}

EventId Analytics::LevelCompleted() {
    return Send("level_completed", {});
}

void Analytics::LevelFailed(std::string_view reason, float progress) {
    Send("level_failed", {{"reason", reason}, {"progress", progress}});
}

EventId Analytics::Design(std::string_view name) {
    return Send("design", {{"name", name}});
}

void Analytics::Resource(const ResourceFlow& flow) {
    // Both enums are sent by name, not by number. The amount is passed as given, so only the
    // direction tells a sink from a source.
    std::vector<Member> members{{"direction", EnumName(flow.direction)},
                                {"currency", flow.currency},
                                {"amount", flow.amount},
                                {"balance", flow.balance},
                                {"itemType", flow.itemType},
                                {"itemId", flow.itemId},
                                {"reason", EnumName(flow.reason)}};
    // Left out altogether when there is no link: the event has seven members without it and eight
    // with it.
    if (!flow.linkedEvent.empty()) members.push_back({"linkedEvent", flow.linkedEvent});
    Send("resource", members);
}

EventId Analytics::Custom(std::string_view name, const NamedValues& data) {
    // The map is passed by pointer, which is valid only during this call.
    return Send("custom", {{"name", name}, {"data", &data}});
}

void Analytics::Checkpoint(std::string_view name) {
    Send("checkpoint", {{"name", name}});
}

void Analytics::Attribution(std::string_view name) {
    Send("attribution", {{"name", name}});
}

void Analytics::RewardedVideoSuggested(std::string_view placement, std::string_view kind) {
    Send("rewarded_video_suggested", {{"placement", placement}, {"kind", kind}});
}

}  // namespace platform
