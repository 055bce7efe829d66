#include "platform/assets/templates.h"

#include <fmt/format.h>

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

Object& Destination(Object* parent) {
    return parent ? *parent : Use<Scenes>().Active().Root();
}

Object* Place(std::string_view path, Object* parent) {
    Object& holder = Destination(parent);
    return TemplateBuilder::Adopt(TemplateBuilder::Build(TemplateBuilder::Expanded(TemplateFile(path)), holder.Layer()),
                                  holder);
}

void CheckFile(const std::string& file, ContentReport& report) {
    if (const Node fragment = Use<Content>().Read(file).Find("fragment"); fragment && fragment.AsBool()) return;
    const auto root = TemplateBuilder::Build(TemplateBuilder::Expanded(file), 0);
    for (const Component* component : root->GetAllInChildren<Component>(true)) {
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

const Object& InspectTemplate(std::string_view path) {
    auto& inspected = Use<InspectedTemplates>().byPath;
    if (const auto found = inspected.find(path); found != inspected.end()) return *found->second;
    auto object = TemplateBuilder::Build(TemplateBuilder::Expanded(TemplateFile(path)), 0);
    return *inspected.emplace(path, std::move(object)).first->second;
}

void ForgetTemplate(std::string_view path) {
    Use<InspectedTemplates>().byPath.erase(std::string(path));
    TemplateBuilder::Forget(TemplateFile(path));
}

LoadHandle LoadTemplateAsync(std::string_view path) {
    return Use<Loads>().Begin(path, [path = std::string(path)] {
        return Loads::Result{HasTemplate(path) && TemplateBuilder::Expanded(TemplateFile(path))};
    });
}

void Read(const Node& node, TemplatePath& path) {
    path = node.AsString();
    if (!path.empty() && !HasTemplate(path)) node.Fail(fmt::format("expected a template {}.json", TemplateFile(path)));
}

CONTENT_CHECK(Templates) {
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::string& file : Use<Content>().List(folder)) report.Try([&] { CheckFile(file, report); });
    }
}

}  // namespace platform
