/*
 * Offers the ways to use a template: placing it, inspecting it, preparing it and checking it.
 * Placing builds the object on its own, hangs it under its new parent and wakes it last, when pose
 * and activity are settled. All the ways draw on the one store of expanded files in
 * `TemplateBuilder`, so work done ahead by one spares the others the expansion.
 */
#include "platform/assets/templates.h"

#include <fmt/format.h>

#include <deque>

#include "platform/assets/content.h"
#include "platform/assets/template_builder.h"
#include "platform/assets/template_cache.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}", path);
}

struct InspectedTemplates final : Module {
    void Run(Phase phase) override {
        if (phase == Phase::Shutdown) byPath.clear();
    }
    std::map<std::string, std::unique_ptr<Object>, std::less<>> byPath;
};

/// The menu's 145 or so are done within the second that the first loading page stays at least, also before a first
/// level.
constexpr int TemplatesAFrame = 3;

struct TemplatesAhead final : Module {
    void Run(Phase phase) override {
        if (phase == Phase::Shutdown) waiting.clear();
        if (phase != Phase::FrameEnd) return;
        // Failures count towards the limit and leave the queue like the rest, so a bad path is
        // tried once here. Seven waiting paths take three frames: 3, 3 and 1.
        for (int count = 0; count < TemplatesAFrame && !waiting.empty(); ++count) {
            TryExpanding(waiting.front());
            waiting.pop_front();
        }
    }
    /// False for one that is missing or wrong, which is left for its first use to report.
    static bool TryExpanding(const std::string& path) {
        try {
            return HasTemplate(path) && TemplateBuilder::Expanded(TemplateFile(path));
        } catch (const ContentError&) {
            return false;
        }
    }
    std::deque<std::string> waiting;
};

Object& Destination(Object* parent) {
    return parent ? *parent : Use<Scenes>().Active().Root();
}

// Does not wake the object, which leaves the caller room to set a pose first. It is built without
// a parent and is only told the holder's layer, as a fallback for a root that names none.
Object* Place(std::string_view path, Object* parent) {
    Object& holder = Destination(parent);
    return TemplateBuilder::Adopt(TemplateBuilder::Build(TemplateBuilder::Expanded(TemplateFile(path)), holder.Layer()),
                                  holder);
}

void CheckFile(const std::string& file, ContentReport& report) {
    // Looks at the file as written, because expansion removes "fragment". Such a file is not
    // checked on its own.
    if (const Node fragment = Use<Content>().Read(file).Find("fragment"); fragment && fragment.AsBool()) return;
    const auto root = TemplateBuilder::Build(TemplateBuilder::Expanded(file), 0);
    for (const Component* component : root->GetAllInChildren<Component>(true)) {
        // Caught for each component, so that one bad component does not hide the findings on the
        // others.
        try {
            component->Check();
        } catch (const ContentError& error) {
            report.Add(fmt::format("{}.json: {} on {}: {}", file, ComponentTypeName(*component),
                                   component->GetObject().Path(), error.what()));
        }
    }
}

}  // namespace

bool HasTemplate(std::string_view path) {
    return Use<Content>().Has(TemplateFile(path));
}

Object* Instantiate(std::string_view path, Object* parent) {
    Object* object = Place(path, parent);
    LifeCycle::Wake(*object);
    return object;
}

Object* Instantiate(std::string_view path, Vec3 position, Quat rotation, Object* parent) {
    Object* object = Place(path, parent);
    object->SetPose(position, rotation);
    LifeCycle::Wake(*object);
    return object;
}

Object* InstantiateLike(const Object& original, Object* parent) {
    Object* object = TemplateBuilder::BuildLike(original, Destination(parent));
    LifeCycle::Wake(*object);
    return object;
}

// Builds the object at the first request and hands out the same one afterwards. The reference
// holds until `ForgetTemplate` or the shutdown phase, since the map owns the object.
const Object& InspectTemplate(std::string_view path) {
    auto& inspected = Use<InspectedTemplates>().byPath;
    if (const auto found = inspected.find(path); found != inspected.end()) return *found->second;
    auto object = TemplateBuilder::Build(TemplateBuilder::Expanded(TemplateFile(path)), 0);
    return *inspected.emplace(path, std::move(object)).first->second;
}

// The inspected object goes first, because its authored nodes look into the expanded text that is
// dropped next.
void ForgetTemplate(std::string_view path) {
    Use<InspectedTemplates>().byPath.erase(std::string(path));
    TemplateBuilder::Forget(TemplateFile(path));
}

void ExpandAhead(std::vector<std::string> paths) {
    auto& waiting = Use<TemplatesAhead>().waiting;
    waiting.insert(waiting.end(), std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
}

LoadHandle LoadTemplateAsync(std::string_view path) {
    // The path is copied into the step, which may run after the caller's text is gone.
    return Use<Loads>().Begin(path, [path = std::string(path)] {
        return Loads::Result{HasTemplate(path) && TemplateBuilder::Expanded(TemplateFile(path))};
    });
}

void Read(const Node& node, TemplatePath& path) {
    path = node.AsString();
    // An empty path is accepted and stands for no template.
    if (!path.empty() && !HasTemplate(path)) node.Fail(fmt::format("expected a template {}.json", TemplateFile(path)));
}

CONTENT_CHECK(Templates) {
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::string& file : Use<Content>().List(folder)) report.Try([&] { CheckFile(file, report); });
    }
}

}  // namespace platform
