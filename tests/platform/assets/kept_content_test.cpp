/*
 * Hands the content of one world to the next and checks by address that the file, its expansion
 * and its mesh are still the very same ones.
 */
#include "platform/assets/kept_content.h"

#include <nlohmann/json.hpp>

#include "platform/assets/template_builder.h"
#include "platform/model/model_library.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

constexpr std::string_view Template = "templates/props/explosive_barrel";
constexpr std::string_view Model = "reactive/explosive_barrel";

struct Seen {
    const Json* file = nullptr;
    const Json* expanded = nullptr;
    const Mesh* mesh = nullptr;
};

// The pointers own nothing, so after the first world ends they stay good only as long as the kept
// content holds what they point to.
Seen Look() {
    return {&Use<Content>().Read(Template).Raw(), &TemplateBuilder::Expanded(Template).Raw(),
            Use<ModelLibrary>().Get(Model).get()};
}

TEST(KeptContentTest, ALaterWorldReadsExpandsAndBuildsNothingAgainAndStillBuildsTheSame) {
    KeptContent kept;
    Seen first;
    std::size_t children = 0;
    {
        // This world must end with its block, after KeepContent, before the second one begins.
        World world;
        first = Look();
        children = Instantiate("props/explosive_barrel")->ChildCount();
        kept = KeepContent();
    }
    World world;
    TakeOverContent(std::move(kept));
    const Seen later = Look();
    EXPECT_EQ(later.file, first.file);
    EXPECT_EQ(later.expanded, first.expanded);
    EXPECT_EQ(later.mesh, first.mesh);
    EXPECT_EQ(Instantiate("props/explosive_barrel")->ChildCount(), children);
}

}  // namespace
}  // namespace platform
