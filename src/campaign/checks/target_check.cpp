/*
 * Checks that enemy templates carry the tags, names and layers by which hits are told apart. The
 * check goes through templates/enemies, passes over fragments and templates without an
 * EnemyController on their root, and lets CheckBody report each broken rule under the template's
 * path.
 */
#include "combat/enemies/enemy_controller.h"
#include "platform/assets/content.h"
#include "platform/physics/collider.h"

namespace game::level_checks {
namespace {

/// A hit is told from its collider's tag and name alone.
void CheckBody(const std::string& path, const Object& enemy, ContentReport& report) {
    const auto add = [&](std::string_view problem) { report.Add(fmt::format("templates/{}.json: {}", path, problem)); };
    if (enemy.Tag() != "Target") add("an enemy's root must be tagged Target");
    int heads = 0;
    for (const Collider* collider : enemy.GetAllInChildren<Collider>()) {
        const Object& part = collider->GetObject();
        const bool isBone = part.Name().find("rigbone") != std::string::npos;
        // Compares both ways: a rigbone without the tag is reported, and so is a tagged part that
        // is no rigbone.
        if (isBone != (part.Tag() == "Target")) add(part.Name() + ": the rigbones, and only they, are tagged Target");
        if (part.Name() == "EyePoint" && part.Layer() != LayerNamed("Eye")) add("the eye must be on the layer Eye");
        if (isBone && part.Name().find("head") != std::string::npos) ++heads;
    }
    if (heads != 1) add("expected one part with \"head\" in its name");
}

}  // namespace

CONTENT_CHECK(Targets) {
    for (const std::string& file : Use<Content>().List("templates/enemies")) {
        // Cuts off the first folder, so "templates/enemies/grunt" becomes "enemies/grunt";
        // CheckBody puts "templates/" back for its messages.
        const std::string path = file.substr(file.find('/') + 1);
        report.Try([&] {
            if (Use<Content>().Read(file).Find("fragment")) return;
            const Object& root = InspectTemplate(path);
            if (root.Get<enemies::EnemyController>()) CheckBody(path, root, report);
        });
    }
}

}  // namespace game::level_checks
