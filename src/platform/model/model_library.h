#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.h"
#include "platform/model/mesh.h"

namespace platform {

struct KeptContent;

namespace model {
class RecipeBook;
}

/// Builds the recipes of content/models (docs/models.md) into meshes.
///
/// A small mesh is kept while somebody holds it, and until two more environments have been built since it was last
/// asked for. One as large as an environment is kept while somebody holds it, and until the next such is built or it
/// has been held by nobody for a few seconds: restarting a mission costs nothing, the menu does not keep it, and a
/// campaign does not pile them up.
class ModelLibrary final : public Module {
public:
    ModelLibrary();
    ~ModelLibrary() override;

    /// `path` is like "props/crate". Never null: throws ContentError for a missing or malformed recipe.
    std::shared_ptr<const Mesh> Get(std::string_view path);
    /// Builds nothing.
    bool Has(std::string_view path) const;

private:
    friend KeptContent KeepContent();
    friend void TakeOverContent(KeptContent kept);

    static bool IsLarge(const Mesh& mesh);
    void Run(Phase phase) override;
    struct Entry {
        std::shared_ptr<const Mesh> mesh;
        /// The count of environments built when it was last asked for.
        std::size_t askedAt = 0;
    };

    /// Those that nobody holds, but for the `spared` latest.
    void DropLarge(std::size_t spared);
    /// The small ones that nobody holds and that were last asked for before the environment before `environments`.
    void DropSmall(std::size_t environments);

    std::unique_ptr<model::RecipeBook> _recipes;
    std::map<std::string, Entry, std::less<>> _meshes;
    /// Oldest first.
    std::vector<std::string> _largePaths;
    std::size_t _environments = 0;
    /// The frame since which nobody has held the latest large one, if so.
    std::optional<std::int64_t> _largeIdleSince;
};

}  // namespace platform
