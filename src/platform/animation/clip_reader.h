#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/pose_channel.h"

namespace platform {

/// Gathers the named poses and clips of a graph's file and of the files it uses, and compiles the clips asked for.
class ClipReader {
public:
    /// Both lists grow as clips are compiled.
    ClipReader(std::vector<PoseChannel>& channels, std::vector<Clip>& clips) : _channels(channels), _clips(clips) {}

    /// Takes "use", "poses" and "clips" from a file.
    void Gather(const Node& file);
    /// The index of the clip, or of a still of the pose, that `name` holds the name of.
    std::size_t Compile(const Node& name, bool isMirrored);

private:
    using Pose = std::map<PoseChannel, Vec4>;

    /// `depth` counts the poses that this one is part of.
    Pose ReadPose(const Node& node, int depth = 0) const;
    Clip ReadClip(const Node& node, bool isMirrored);
    void AddKeys(Clip& clip, float time, const Pose& pose, Interpolation interpolation);
    static Pose Mirrored(const Pose& pose);

    std::vector<PoseChannel>& _channels;
    std::vector<Clip>& _clips;
    std::vector<std::string> _files;
    std::map<std::string, Node, std::less<>> _poseNodes, _clipNodes;
    std::map<std::pair<std::string, bool>, std::size_t> _compiled;
};

}  // namespace platform
