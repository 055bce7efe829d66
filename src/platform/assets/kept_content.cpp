/*
 * Copies the parsed files, expanded templates and meshes out of the current world, and merges such
 * a copy into whichever world is current later. The copies share their documents and meshes rather
 * than duplicating them.
 */
#include "platform/assets/kept_content.h"

#include "platform/assets/content.h"
#include "platform/model/model_library.h"

namespace platform {

KeptContent KeepContent() {
    KeptContent kept{Use<Content>()._parsed, detail::ExpandedTemplates(), {}};
    for (const auto& [path, entry] : Use<ModelLibrary>()._meshes) kept.meshes.emplace(path, entry.mesh);
    return kept;
}

void TakeOverContent(KeptContent kept) {
    // Merging moves over only the paths that this world lacks; its own entries stay.
    Use<Content>()._parsed.merge(kept.files);
    detail::ExpandedTemplates().merge(kept.templates);
    auto& library = Use<ModelLibrary>();
    for (auto& [path, mesh] : kept.meshes) {
        const auto [entry, added] =
            library._meshes.emplace(path, ModelLibrary::Entry{std::move(mesh), library._environments});
        // Looks through the entry because `mesh` has been moved from. Testing `added` keeps a path
        // from being listed twice.
        if (added && ModelLibrary::IsLarge(*entry->second.mesh)) library._largePaths.push_back(path);
    }
}

}  // namespace platform
