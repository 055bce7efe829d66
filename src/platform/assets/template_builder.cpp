/*
 * Builds objects from expanded templates in two passes. `Create` makes the whole tree with its
 * bare components and keeps in each object the node it was authored from. `Wire` then walks the
 * same nodes again and lets the components read their fields, at a time when all objects of the
 * tree exist. The expanded texts stay in one module, keyed by file, and the kept nodes look into
 * them.
 */
#include "platform/assets/template_builder.h"

#include <nlohmann/json.hpp>

#include "platform/assets/kept_content.h"
#include "platform/assets/template_expansion.h"
#include "platform/core/variable_table.h"
#include "platform/scene/component_types.h"
#include "platform/scene/layers.h"

namespace platform {
namespace {

struct ExpandedFiles final : Module {
    std::map<std::string, ParsedText, std::less<>> byPath;
};

int ReadLayer(const Node& node) {
    const std::string& name = node.AsString();
    try {
        return LayerNamed(name);
    } catch (const ContentError& error) {
        node.Fail(error.what());
    }
}

}  // namespace

std::map<std::string, ParsedText, std::less<>>& detail::ExpandedTemplates() {
    return Use<ExpandedFiles>().byPath;
}

Node TemplateBuilder::Expanded(std::string_view file) {
    auto& files = Use<ExpandedFiles>().byPath;
    auto found = files.find(file);
    // The expansion runs before anything is inserted, so a file that throws leaves no entry and is
    // tried afresh at its next use.
    if (found == files.end())
        found = files.emplace(file, ParsedText(ExpandTemplate(file), std::string(file) + ".json")).first;
    return found->second.Root();
}

void TemplateBuilder::Forget(const std::string& file) {
    Use<ExpandedFiles>().byPath.erase(file);
}

void TemplateBuilder::Fill(Object& object, const Node& source) {
    Create(object, source);
    Wire(object);
}

std::unique_ptr<Object> TemplateBuilder::Build(const Node& source, int layer) {
    std::unique_ptr<Object> object(new Object(""));
    object->_layer = layer;
    Fill(*object, source);
    return object;
}

Object* TemplateBuilder::BuildLike(const Object& original, Object& parent) {
    if (!original._authored) Fatal(original.Path() + " does not come from a template");
    // Unlike in `Build`, the object hangs under its parent before it is filled, so that `Wire`
    // already has the surroundings to look in.
    Object* object = Object::Create("", &parent);
    Fill(*object, original._authored);
    object->SetActive(true);
    return object;
}

// `Create` worked out `_isActive` for a root without a parent, so it is refreshed once the object
// hangs below one that may be inactive.
Object* TemplateBuilder::Adopt(std::unique_ptr<Object> object, Object& parent) {
    object->Link(&parent);
    object->RefreshActive();
    return object.release();
}

void TemplateBuilder::Create(Object& object, const Node& source) {
    Node layer, locals, components, children, origin;
    Fields fields(source);
    fields.Add("name", object._name);
    fields.Add("tag", object._tag);
    fields.Add("layer", layer);
    fields.Add("active", object._isActiveSelf);
    fields.Add("position", object._localPosition);
    fields.Add("rotation", object._localRotation);
    fields.Add("scale", object._localScale);
    fields.Add("locals", locals);
    fields.Add("components", components);
    fields.Add("children", children);
    fields.Add("template", origin);
    fields.Finish();

    object._authored = source;
    // Parents are created before their children, so the parent's own value is settled by now.
    object._isActive = object._isActiveSelf && (!object._parent || object._parent->_isActive);
    if (!IsKnownTag(object._tag)) source.At("tag").Fail("expected a tag of tags.json");
    if (layer) object._layer = ReadLayer(layer);
    if (locals) {
        object._locals = std::make_unique<LocalVariables>();
        object._locals->Declare(locals);
    }
    if (components) {
        for (const auto& [type, authored] : components.Members()) {
            // Members of one object need different names, so a further component of the same type
            // carries a suffix: "BoxCollider#2" makes a BoxCollider. A name without # is taken
            // whole.
            auto component = MakeComponent(type.substr(0, type.find('#')));
            if (!component) authored.Fail("unknown component type");
            object.Attach(std::move(component));
        }
    }
    if (children) {
        for (const Node& child : children.Items()) Create(*Object::Create("Object", &object), child);
    }
}

// Pairs authored members with components by position, which holds because `Create` attached one
// for each member in the same order. A component that was on the object earlier would shift the
// pairs.
void TemplateBuilder::Wire(Object& object) {
    if (const Node components = object._authored.Find("components")) {
        auto component = object._components.begin();
        for (const auto& [type, authored] : components.Members()) {
            Fields fields(authored.WithScope(&object));
            (*component)->Describe(fields);
            fields.Add("enabled", (*component)->_isEnabled);
            fields.Finish();
            ++component;
        }
    }
    for (Object* child : object._children) Wire(*child);
}

Object* FindReferencedObject(Component& component, std::string_view field) {
    Object& object = component.GetObject();
    Json defaults;
    Fields fields(defaults);
    component.Describe(fields);

    Node path = TemplateBuilder::Authored(object).Find("components").Find(ComponentTypeName(component)).Find(field);
    // A field that was not authored is looked up in what `Describe` left in `defaults`.
    if (!path) path = Node(&defaults, nullptr).Find(field);
    try {
        return ResolveReference(path.WithScope(&object));
    } catch (const ContentError&) {
        return nullptr;
    }
}

}  // namespace platform
