#pragma once

// The rules that weapons and agents share: a catalogue entry with numbers for each level, and an owned record that
// climbs those levels with cards.

#include <algorithm>

#include "shell/game.h"

namespace game::levelling {

inline constexpr int MaxCardTarget = 50;

template <class Entry>
Entry* FindByKey(ValueList<Entry>& list, std::string_view key) {
    return list.Find([&](const Entry& entry) { return entry.key == key; });
}

/// 1 for what is not owned.
template <class Info>
int LevelOf(const Info* owned) {
    return owned ? owned->level : 1;
}

template <class Model>
int LevelCount(const Model& model) {
    return static_cast<int>(model.upgradeStats.size());
}

/// Those of the nearest level that it has.
template <class Model>
auto StatsAt(const Model& model, int level) {
    return model.upgradeStats[static_cast<std::size_t>(Clamp(level, 1, LevelCount(model)) - 1)];
}

inline int CardTarget(int start, int increment, int level) {
    return std::min(MaxCardTarget, start + level * increment);
}

/// Makes a saved list fit the catalogue: no unknown keys, none twice, and levels that exist.
template <class Info, class Model>
std::vector<Info> Repaired(const std::vector<Info>& saved, ValueList<Model>& catalogue) {
    std::vector<Info> sound;
    for (Info info : saved) {
        const Model* model = FindByKey(catalogue, info.key);
        if (!model || std::ranges::count(sound, info.key, &Info::key) > 0) continue;
        info.level = Clamp(info.level, 1, LevelCount(*model));
        sound.push_back(std::move(info));
    }
    return sound;
}

template <class Model>
void CheckCatalogue(ValueList<Model>& catalogue, const std::string& name) {
    if (catalogue.IsEmpty()) throw ContentError(name + ": the catalogue is empty");
    for (const Model& model : catalogue) {
        if (FindByKey(catalogue, model.key) != &model) throw ContentError(name + ": " + model.key + " is listed twice");
        if (model.upgradeStats.empty() || LevelCount(model) != LevelCount(catalogue[0])) {
            throw ContentError(name + ": " + model.key + " must have as many levels as the first entry");
        }
    }
}

/// Reads a level's three numbers from a list, in that order, or else by their names.
template <class Stat>
void ReadStat(const Node& node, Stat& stat, std::array<int*, 3> inOrder) {
    if (!node.IsList()) return platform::Read<Stat>(node, stat);
    const auto numbers = node.As<std::vector<int>>();
    if (numbers.size() != inOrder.size()) node.Fail("expected three numbers");
    for (std::size_t i = 0; i < inOrder.size(); ++i) *inOrder[i] = numbers[i];
}

}  // namespace game::levelling
