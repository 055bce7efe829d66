#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/code_keys.h"
#include "platform/core/module.h"

namespace platform {

class Node;
namespace synth {
struct Recipe;
}

/// What content/sounds/<key>.json or content/music/<key>.json says about playing it.
struct Sound {
    std::string key;
    int variants = 1;
    float volume = 1;
    bool loop = false;
    /// Seconds, at pitch 1.
    float duration = 0;
    const synth::Recipe* recipe = nullptr;
};

/// Reads recipes when they are first asked for and keeps them, unchanged, as long as the world.
class SoundLibrary final : public Module {
public:
    SoundLibrary();
    ~SoundLibrary() override;

    /// Null when there is no such file. Throws ContentError when it is wrong.
    const Sound* Find(std::string_view key);
    /// The keys of the files at the top of the two folders; those further down are only pieces of others.
    std::vector<std::string> Keys() const;

private:
    struct Entry;
    const Sound& Load(const std::string& key, const Node& source);
    static void Link(synth::Recipe& recipe, const Node& source);

    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
    std::set<std::string> _loading;
};

inline const Sound* FindSound(std::string_view key) {
    return Use<SoundLibrary>().Find(key);
}

/// A field that names a sound, checked when it is read. It may be empty.
struct SoundKey : std::string {
    SoundKey() = default;
    explicit SoundKey(std::string_view key) : std::string(key) {}
    SoundKey(const char* key) = delete;  // a default written in the code goes through SOUND_KEY
    using std::string::operator=;
};
void Read(const Node& node, SoundKey& key);

}  // namespace platform
