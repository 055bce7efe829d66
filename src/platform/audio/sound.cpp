/*
 * Loads sound recipes on first use, links them to the recipes they build on and keeps them by key.
 * Find answers from the cache or has Load read the file. Link then looks up used recipes through
 * Find again, so loading one sound recursively loads its parts.
 */
#include "platform/audio/sound.h"

#include <fmt/format.h>

#include "platform/assets/content.h"
#include "platform/assets/fields.h"
#include "platform/audio/synth/synthesiser.h"

namespace platform {
namespace {

constexpr std::string_view Folders[] = {"sounds", "music"};

const Sound& RequireSound(const Node& key) {
    const Sound* sound = FindSound(key.AsString());
    if (!sound) key.Fail(fmt::format("there is no sound \"{}\"", key.AsString()));
    return *sound;
}

}  // namespace

struct SoundLibrary::Entry {
    synth::Recipe recipe;
    Sound sound;
};

SoundLibrary::SoundLibrary() = default;
SoundLibrary::~SoundLibrary() = default;

const Sound* SoundLibrary::Find(std::string_view key) {
    if (const auto found = _entries.find(key); found != _entries.end()) return &found->second->sound;
    // The folders are tried in turn, so a key found in both means the one in sounds.
    for (const std::string_view folder : Folders) {
        const std::string path = fmt::format("{}/{}", folder, key);
        if (Use<Content>().Has(path)) return &Load(std::string(key), Use<Content>().Read(path));
    }
    return nullptr;
}

const Sound& SoundLibrary::Load(const std::string& key, const Node& source) {
    // Holds the keys now being loaded further up the call stack. If a uses b and b uses a, the
    // second insertion of a fails here instead of recursing for ever.
    if (!_loading.insert(key).second) source.Fail("this recipe uses itself");
    auto entry = std::make_unique<Entry>();
    synth::Recipe& recipe = entry->recipe;
    try {
        Read(source, recipe);
        Link(recipe, source);
    } catch (const ContentError&) {
        // Without this, the next attempt to load the key would be reported as a recipe that uses
        // itself.
        _loading.erase(key);
        throw;
    }
    _loading.erase(key);
    // Duration follows used recipes and scores, so it must come after Link. The recipe pointer
    // survives the move below because the entry itself stays where it is on the heap.
    entry->sound = {key, recipe.variants, recipe.volume, recipe.loop, synth::Duration(recipe), &recipe};
    return _entries.emplace(key, std::move(entry)).first->second->sound;
}

void SoundLibrary::Link(synth::Recipe& recipe, const Node& source) {
    const std::vector<Node> places = source.At("layers").Items();
    for (size_t index = 0; index < places.size(); ++index) {
        synth::Layer& layer = recipe.layers[index];
        if (!layer.use.empty()) layer.used = RequireSound(places[index].At("use")).recipe;
        try {
            // Load cleans up after ContentError only, so a std::invalid_argument let through here
            // would leave the key in _loading.
            layer.score = synth::ParseScore(layer.notes, recipe.phrases, recipe.beatsPerBar);
        } catch (const std::invalid_argument& error) {
            places[index].At("notes").Fail(error.what());
        }
    }
}

std::vector<std::string> SoundLibrary::Keys() const {
    std::vector<std::string> keys;
    for (const std::string_view folder : Folders) {
        for (const std::string& path : Use<Content>().List(folder)) {
            // "sounds/door" has its last slash at 6, the length of "sounds", and gives "door".
            // "sounds/parts/door" has it at 12 and is left out.
            if (path.rfind('/') == folder.size()) keys.push_back(path.substr(folder.size() + 1));
        }
    }
    return keys;
}

void Read(const Node& node, SoundKey& key) {
    key = node.IsNull() || node.AsString().empty() ? std::string() : RequireSound(node).key;
}

CONTENT_CHECK(Sounds) {
    for (const std::string_view folder : Folders) {
        for (const std::string& path : Use<Content>().List(folder)) {
            // Unlike Keys, this also loads files in subfolders, under keys such as "parts/door".
            report.Try([&] { FindSound(path.substr(folder.size() + 1)); });
        }
    }
    for (std::string& problem : MissingCodeKeys(KeyKind::Sound, [](std::string_view key) { return FindSound(key); })) {
        report.Add(std::move(problem));
    }
}

}  // namespace platform
