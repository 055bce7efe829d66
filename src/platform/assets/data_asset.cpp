/*
 * Builds data assets from JSON on first request and hands out the same object from then on. Find
 * makes an object by its registered type and Wire fills it, which may call Find again for the
 * assets it refers to. OnCreate waits until the outermost request is wired, so that it can use
 * those references.
 */
#include "platform/assets/data_asset.h"

#include <fmt/format.h>

#include "platform/assets/content.h"

namespace platform {
namespace {

constexpr std::string_view Folder = "data/";

std::map<std::string_view, std::unique_ptr<DataAsset> (*)()>& AssetTypes() {
    static std::map<std::string_view, std::unique_ptr<DataAsset> (*)()> types;
    return types;
}

}  // namespace

class DataAssets final : public Module {
public:
    DataAsset* Find(std::string_view path) {
        // This may be an asset still being read: if A refers to B and B to A, B gets a pointer to
        // the unfinished A.
        if (const auto found = _byPath.find(path); found != _byPath.end()) return found->second;
        const std::string file = fmt::format("{}{}", Folder, path);
        if (!Use<Content>().Has(file)) return nullptr;

        const Node source = Use<Content>().Read(file);
        const auto type = AssetTypes().find(source.At("type").AsString());
        if (type == AssetTypes().end()) source.At("type").Fail("unknown data asset type");
        // Owned before it is wired and kept even if that fails, since an asset that refers back
        // may already hold the pointer.
        DataAsset* asset = _owned.emplace_back(type->second()).get();
        asset->_path = path;
        Wire(*asset, source);
        // With A referring to B, B comes out of Wire at depth 1 and waits; back at 0, OnCreate
        // runs for B, then A. The list is emptied first, so an OnCreate that finds further assets
        // starts a new one.
        if (_depth == 0) {
            for (DataAsset* wired : std::exchange(_wired, {})) wired->OnCreate();
        }
        return asset;
    }

    /// The assets go while the modules that they may hold on to are still there.
    void Run(Phase phase) override {
        if (phase != Phase::Shutdown) return;
        _byPath.clear();
        _owned.clear();
    }

private:
    void Wire(DataAsset& asset, const Node& source) {
        // Known before it is read, so that assets can refer to each other.
        _byPath.emplace(asset._path, &asset);
        ++_depth;
        try {
            Fields fields(source);
            Node type;
            fields.Add("type", type);
            asset.Describe(fields);
            fields.Finish();
        } catch (const ContentError&) {
            // Forgotten, so that a later Find reads the file anew instead of returning a
            // half-filled asset.
            _byPath.erase(asset._path);
            --_depth;
            throw;
        }
        --_depth;
        _wired.push_back(&asset);
    }

    std::vector<std::unique_ptr<DataAsset>> _owned;
    std::map<std::string, DataAsset*, std::less<>> _byPath;
    std::vector<DataAsset*> _wired;
    int _depth = 0;
};

DataAsset* detail::FindAsset(std::string_view path) {
    return Use<DataAssets>().Find(path);
}

void detail::FailAsset(const Node& place, std::string_view path, std::string_view type) {
    place.Fail(fmt::format("expected a {} in {}{}.json", type, Folder, path));
}

bool detail::RegisterAsset(std::string_view type, std::unique_ptr<DataAsset> (*make)()) {
    if (!AssetTypes().emplace(type, make).second) Fatal(fmt::format("two data asset types are called {}", type));
    return true;
}

CONTENT_CHECK(DataAssets) {
    for (const std::string& file : Use<Content>().List("data")) {
        report.Try([&] {
            // List gives "data/x" where FindAsset wants "x". Reading and wiring happen here too,
            // so their errors are recorded file by file.
            const DataAsset* asset = detail::FindAsset(file.substr(Folder.size()));
            try {
                asset->Check();
            } catch (const ContentError& error) {
                Use<Content>().Read(file).Fail(error.what());
            }
        });
    }
}

}  // namespace platform
