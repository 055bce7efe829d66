#include "platform/assets/kept_content.h"

#include "platform/assets/content.h"
#include "platform/model/model_library.h"

namespace platform {

KeptContent KeepContent() {
    return {Use<Content>()._parsed, detail::ExpandedTemplates(), Use<ModelLibrary>()._meshes};
}

void TakeOverContent(KeptContent kept) {
    Use<Content>()._parsed.merge(kept.files);
    detail::ExpandedTemplates().merge(kept.templates);
    auto& library = Use<ModelLibrary>();
    for (auto& [path, mesh] : kept.meshes) {
        if (library._meshes.emplace(path, std::move(mesh)).second && ModelLibrary::IsLarge(*library._meshes[path]))
            library._largePaths.push_back(path);
    }
}

}  // namespace platform
