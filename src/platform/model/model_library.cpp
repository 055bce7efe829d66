#include "platform/model/model_library.h"

#include "platform/assets/content.h"
#include "platform/model/mesh_builder.h"
#include "platform/model/recipe_book.h"

namespace platform {
namespace {

bool IsLarge(const Mesh& mesh) {
    constexpr std::size_t LargeTriangleCount = 20'000;
    return mesh.TriangleCount() > LargeTriangleCount;
}

}  // namespace

ModelLibrary::ModelLibrary() : _recipes(std::make_unique<model::RecipeBook>()) {}
ModelLibrary::~ModelLibrary() = default;

std::shared_ptr<const Mesh> ModelLibrary::Get(std::string_view path) {
    if (const auto built = _meshes.find(path); built != _meshes.end()) return built->second;
    auto mesh = std::make_shared<const Mesh>(model::MeshBuilder::Build(*_recipes->Get(std::string(path))));
    if (IsLarge(*mesh))
        std::erase_if(_meshes,
                      [](const auto& entry) { return entry.second.use_count() == 1 && IsLarge(*entry.second); });
    _meshes.emplace(path, mesh);
    return mesh;
}

bool ModelLibrary::Has(std::string_view path) const {
    return static_cast<bool>(model::RecipeBook::Find(path));
}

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
