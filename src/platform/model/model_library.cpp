/*
 * Builds meshes on first request and shares them from a cache by path. A use count of 1 means that
 * the cache alone holds a mesh, which is when it may be dropped. Small meshes age by the count of
 * environments built, large ones by order and idle frames. Each path in `_largePaths` needs its
 * entry in `_meshes`, except briefly inside Get.
 */
#include "platform/model/model_library.h"

#include "platform/assets/content.h"
#include "platform/core/time.h"
#include "platform/model/mesh_builder.h"
#include "platform/model/recipe_book.h"

namespace platform {

/// Longer than restarting a mission takes.
constexpr std::int64_t LargeFramesKeptIdle = 300;

bool ModelLibrary::IsLarge(const Mesh& mesh) {
    constexpr std::size_t LargeTriangleCount = 20'000;
    return mesh.TriangleCount() > LargeTriangleCount;
}

ModelLibrary::ModelLibrary() : _recipes(std::make_unique<model::RecipeBook>()) {}
ModelLibrary::~ModelLibrary() = default;

std::shared_ptr<const Mesh> ModelLibrary::Get(std::string_view path) {
    if (const auto built = _meshes.find(path); built != _meshes.end()) {
        built->second.askedAt = _environments;
        return built->second.mesh;
    }
    // The callback runs in mid-build, before the new mesh has an entry. It ages small meshes by
    // the count that this environment will bring.
    auto mesh = std::make_shared<const Mesh>(model::MeshBuilder::Build(*_recipes->Get(std::string(path)), [this] {
        DropLarge(0);
        DropSmall(_environments + 1);
    }));
    if (IsLarge(*mesh)) {
        _largePaths.emplace_back(path);
        _largeIdleSince.reset();
        // The new path has no entry in `_meshes` yet, so it must be the one spared: looking it up
        // would throw.
        DropLarge(1);
        DropSmall(++_environments);
    }
    _meshes.emplace(path, Entry{mesh, _environments});
    return mesh;
}

// The last environment may still be held while the next is built.
void ModelLibrary::Run(Phase phase) {
    if (phase != Phase::FrameEnd) return;
    DropLarge(1);
    if (_largePaths.empty() || _meshes.at(_largePaths.back()).mesh.use_count() > 1) return _largeIdleSince.reset();
    if (!_largeIdleSince) _largeIdleSince = Time::Frame();
    if (Time::Frame() - *_largeIdleSince > LargeFramesKeptIdle) DropLarge(0);
}

void ModelLibrary::DropLarge(std::size_t spared) {
    for (std::size_t index = 0; index + spared < _largePaths.size();) {
        // After an erase the next path moves into this index, so just the held ones advance it.
        if (_meshes.at(_largePaths[index]).mesh.use_count() > 1) {
            ++index;
        } else {
            // Its recipe holds the landscape's heights, and is read again more quickly than it is built.
            _recipes->Forget(_largePaths[index]);
            _meshes.erase(_largePaths[index]);
            _largePaths.erase(_largePaths.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void ModelLibrary::DropSmall(std::size_t environments) {
    std::erase_if(_meshes, [&](const auto& entry) {
        const auto& [mesh, askedAt] = entry.second;
        // Asked for at 3, a mesh stays while the count is 4 and goes at 5. Large ones are left to
        // DropLarge, which keeps both containers in step.
        return mesh.use_count() == 1 && askedAt + 1 < environments && !IsLarge(*mesh);
    });
}

bool ModelLibrary::Has(std::string_view path) const {
    return static_cast<bool>(model::RecipeBook::Find(path));
}

// Reads the recipes without building meshes, with a Try around each path as well as each file.
CONTENT_CHECK(Models) {
    constexpr std::string_view Folder = "models/";
    model::RecipeBook recipes;
    for (const std::string& file : Use<Content>().List("models")) {
        report.Try([&] {
            for (const std::string& path : model::RecipeBook::PathsIn(file.substr(Folder.size())))
                report.Try([&] { recipes.Get(path); });
        });
    }
}

}  // namespace platform
