/*
 * Collects the nodes of named poses and clips, and turns them into clips only when a motion asks
 * for them. Gather must therefore run before Compile. A pose is resolved into a map from channel
 * to value, and AddKeys spreads such maps over one track per channel. The channel list is shared
 * by all clips of the graph, so a track's index means the same channel in each of them.
 */
#include "platform/animation/clip_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/content.h"
#include "platform/assets/fields.h"

namespace platform {

namespace {

constexpr int MaxPoseDepth = 16;

// `known` spans all gathered files, so two files may not declare the same name either.
void Declare(const Node& group, std::map<std::string, Node, std::less<>>& known) {
    if (!group) return;
    for (const auto& [name, node] : group.Members()) {
        if (!known.emplace(name, node).second) node.Fail("this name is declared twice");
    }
}

// A clip as it is written. Poses and keys stay nodes, because reading them needs the reader's
// named poses.
struct AuthoredClip {
    void Describe(Fields& fields) {
        fields.Require("length", length);
        fields.Add("stride", stride);
        fields.Add("loop", loop);
        fields.Add("mirrorHalf", mirrorHalf);
        fields.Add("interpolation", interpolation);
        fields.Add("pose", pose);
        fields.Require("keys", keys);
        fields.Add("events", events);
    }

    float length = 0;
    float stride = 0;
    bool loop = false;
    bool mirrorHalf = false;
    Interpolation interpolation = Interpolation::Smooth;
    /// Holds the channels that no key names.
    Node pose;
    std::vector<Node> keys, events;
};

}  // namespace

void ClipReader::Gather(const Node& file) {
    if (const Node used = file.Find("use")) {
        for (const std::string& path : used.As<std::vector<std::string>>()) {
            if (std::ranges::count(_files, path) > 0) continue;
            // Noted before its contents are gathered, so that files which use each other do not
            // recurse without end.
            _files.push_back(path);
            Gather(Use<Content>().Read("animation/" + path));
        }
    }
    Declare(file.Find("poses"), _poseNodes);
    Declare(file.Find("clips"), _clipNodes);
}

std::size_t ClipReader::Compile(const Node& name, bool isMirrored) {
    // The index is taken before the clip exists, so nothing else may be added to `_clips` until it
    // is pushed below. A name and its mirrored form are separate entries.
    const auto [entry, isNew] = _compiled.try_emplace({name.AsString(), isMirrored}, _clips.size());
    if (!isNew) return entry->second;

    // A clip goes before a pose of the same name.
    if (const auto clip = _clipNodes.find(name.AsString()); clip != _clipNodes.end()) {
        _clips.push_back(ReadClip(clip->second, isMirrored));
    } else {
        const Pose pose = ReadPose(name);
        // A still has one key per track, which can be sampled without Track::Finish.
        AddKeys(_clips.emplace_back(), 0, isMirrored ? Mirrored(pose) : pose, Interpolation::Step);
    }
    return entry->second;
}

// Accepts the name of a pose, a list of poses or a set of channels, each of which may contain the
// others. The depth limit ends poses that refer to themselves.
ClipReader::Pose ClipReader::ReadPose(const Node& node, int depth) const {
    if (depth > MaxPoseDepth) node.Fail("this pose is made from itself");
    if (node.IsString()) {
        const auto named = _poseNodes.find(node.AsString());
        if (named == _poseNodes.end()) node.Fail("there is no pose or clip \"" + node.AsString() + "\"");
        return ReadPose(named->second, depth + 1);
    }

    Pose pose;
    if (node.IsList()) {
        for (const Node& part : node.Items()) {
            // Later parts of a list override the channels of earlier ones.
            for (const auto& [channel, value] : ReadPose(part, depth + 1)) pose[channel] = value;
        }
        return pose;
    }
    // The order matters: "mirror" flips only the base pose, and the channels written beside it are
    // then laid on top as they stand.
    if (const Node base = node.Find("pose")) pose = ReadPose(base, depth + 1);
    if (const Node mirror = node.Find("mirror"); mirror && mirror.AsBool()) pose = Mirrored(pose);
    for (const auto& [name, value] : node.Members()) {
        // "time" is skipped because the keys of a clip are read as poses too.
        if (name == "pose" || name == "mirror" || name == "time") continue;
        const PoseChannel channel = PoseChannel::Parse(name, value);
        pose[channel] = channel.property->parse(value);
    }
    return pose;
}

Clip ClipReader::ReadClip(const Node& node, bool isMirrored) {
    const auto authored = node.As<AuthoredClip>();
    if (authored.length <= 0) node.Fail("a clip's length must be above 0");
    if (authored.stride < 0 || (authored.stride > 0 && !authored.loop))
        node.Fail("a stride is for a gait, which loops");
    Clip clip{.length = authored.length, .stride = authored.stride, .loops = authored.loop};

    // Sorted by time, which gives each track its keys in the order that sampling relies on. Keys
    // at the same time become one pose.
    std::map<float, Pose> poses;
    for (const Node& key : authored.keys) {
        const auto time = key.At("time").As<float>();
        if (time < 0 || time > clip.length) key.Fail("this key lies outside its clip");
        const Pose pose = ReadPose(key);
        for (const auto& [channel, value] : pose) poses[time][channel] = value;
        // In a clip of length 1, a key at 0.2 also appears mirrored at 0.7, and one at 0.7 at 0.2.
        // `merge` leaves existing channels alone and the line above overwrites, so a written key
        // wins over a mirrored one in either order.
        if (authored.mirrorHalf) poses[std::fmod(time + clip.length / 2, clip.length)].merge(Mirrored(pose));
    }
    if (authored.pose) {
        Pose held = ReadPose(authored.pose);
        // A channel keyed at any time is dropped from the held pose; otherwise its value would act
        // as an extra key at 0.
        for (const auto& [time, pose] : poses) {
            std::erase_if(held, [&](const auto& entry) { return pose.contains(entry.first); });
        }
        poses[0].merge(held);
    }
    for (const auto& [time, pose] : poses) {
        AddKeys(clip, time, isMirrored ? Mirrored(pose) : pose, authored.interpolation);
    }
    // Runs once all keys are in, since slopes depend on the neighbours and a loop's closing key on
    // the first and last.
    for (Track& track : clip.tracks) track.Finish(clip.loops ? clip.length : 0);

    for (const Node& event : authored.events) {
        const std::vector<Node> items = event.Items();
        if (items.size() != 2) event.Fail("expected [time, name]");
        clip.events.push_back({items[0].As<float>(), items[1].AsString()});
    }
    return clip;
}

void ClipReader::AddKeys(Clip& clip, float time, const Pose& pose, Interpolation interpolation) {
    for (const auto& [channel, value] : pose) {
        // A new channel goes at the end, so indices already stored in tracks stay right.
        const auto index = static_cast<std::size_t>(std::ranges::find(_channels, channel) - _channels.begin());
        if (index == _channels.size()) _channels.push_back(channel);

        auto track = std::ranges::find(clip.tracks, index, &Track::channel);
        if (track == clip.tracks.end()) {
            // A discrete channel steps whatever the clip's interpolation is.
            track =
                clip.tracks.insert(track, {index, channel.property->isDiscrete ? Interpolation::Step : interpolation});
        }
        track->keys.push_back({time, value});
    }
}

// Builds a new map, so two channels that mirror to each other can trade values without one
// overwriting the other.
ClipReader::Pose ClipReader::Mirrored(const Pose& pose) {
    Pose mirrored;
    for (const auto& [channel, value] : pose) mirrored[channel.Mirrored()] = value * channel.property->mirror;
    return mirrored;
}

}  // namespace platform
