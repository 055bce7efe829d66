/*
 * Flattens a template or scene file into one JSON tree. `Run` fills the file's parameters in
 * first, and `Expand` then walks the objects. One that places a template gets that file's own
 * expansion, run one level deeper, as its base, and `Apply` lays the object's remaining members
 * over it. Parameters therefore belong to a single file and reach a placed one only through
 * "with".
 */
#include "platform/assets/template_expansion.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/assets/content.h"

namespace platform {
namespace {

// Stops templates that place each other in a circle. The outermost file has depth 0, so depth 32
// still expands and 33 fails.
constexpr int DeepestPlacing = 32;

/// Expands the objects of one file.
class Expansion {
public:
    Expansion(std::string_view file, int depth) : _file(file), _depth(depth) {}

    Json Run(const Json& arguments) {
        if (_depth > DeepestPlacing) Fail("places itself");
        Json root = Use<Content>().Read(_file).Raw();
        Expect(root.is_object(), "its root", "an object");
        _parameters = Take(root, "params", Json::object());
        Expect(_parameters.is_object(), "params", "an object");
        // Arguments replace the defaults in "params", and one that is not declared there is an
        // error. With params {"size": 1}, an argument "size" of 3 gives 3, and a misspelt "sise"
        // fails.
        for (const auto& [name, value] : arguments.items()) {
            if (!_parameters.contains(name)) Fail(fmt::format("has no parameter \"{}\"", name));
            _parameters[name] = value;
        }
        root.erase("fragment");
        // This has to precede `Expand`: a "with" or "overrides" may hold this file's parameters,
        // which the placed file does not know.
        Substitute(root, false);
        if (!root.contains("name")) root["name"] = _file.substr(_file.rfind('/') + 1);
        return Expand(std::move(root));
    }

private:
    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError(fmt::format("{}.json: {}", _file, message));
    }

    void Expect(bool isFit, std::string_view place, std::string_view expected) const {
        if (!isFit) Fail(fmt::format("{}: expected {}", place, expected));
    }

    static Json Take(Json& object, const char* name, Json otherwise) {
        if (!object.contains(name)) return otherwise;
        Json value = std::move(object[name]);
        object.erase(name);
        return value;
    }

    // Gives null for an ordinary value. Only a whole string that starts with $ and a letter names
    // a parameter: "$size" does, while "$5" and "costs $size" stay text. "$size px" fails, because
    // it asks for a parameter called "size px".
    const Json* Parameter(const Json& value) const {
        if (!value.is_string()) return nullptr;
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return nullptr;
        const auto found = _parameters.find(text.substr(1));
        if (found == _parameters.end()) Fail(fmt::format("{} is not among its params", text));
        return &*found;
    }

    // Builds a new container, since entries may vanish or multiply. A null parameter drops its
    // entry, and a list standing among children is spliced in: ["$rows", x] with rows [a, b]
    // becomes [a, b, x]. Elsewhere a list stays one value. What a parameter brings in is not
    // searched for further parameters.
    void Substitute(Json& value, bool isChildList) const {
        if (!value.is_structured()) return;
        Json result = value.is_array() ? Json::array() : Json::object();
        for (auto item = value.begin(); item != value.end(); ++item) {
            const Json* given = Parameter(*item);
            if (given && given->is_null()) continue;
            if (given && given->is_array() && isChildList) {
                result.insert(result.end(), given->begin(), given->end());
                continue;
            }
            if (!given) Substitute(*item, value.is_object() && item.key() == "children");
            (value.is_array() ? result.emplace_back() : result[item.key()]) = given ? Json(*given) : std::move(*item);
        }
        value = std::move(result);
    }

    Json Expand(Json object) const {
        Expect(object.is_object(), "children", "objects");
        Json result = Json::object();
        if (object.contains("template")) {
            Expect(object["template"].is_string(), "template", "a path");
            const std::string path = object["template"];
            const Json arguments = Take(object, "with", Json::object());
            Expect(arguments.is_object(), path, "an object for \"with\"");
            try {
                result = Expansion("templates/" + path, _depth + 1).Run(arguments);
            } catch (const ContentError& error) {
                // Each level puts its own file in front, so the message reads as the chain of
                // placings from the outside in.
                Fail(error.what());
            }
        }
        Apply(result, std::move(object));
        return result;
    }

    // Children are appended to those already there, components and locals are merged by name, and
    // other members are replaced. Overrides are set aside first and applied last, so their paths
    // can also reach children that these same changes add.
    void Apply(Json& object, Json changes) const {
        Json overrides = Take(changes, "overrides", Json::object());
        for (auto& [name, value] : changes.get_ref<Json::object_t&>()) {
            if (name == "children") {
                Expect(value.is_array(), name, "a list");
                for (Json& child : value) object[name].push_back(Expand(std::move(child)));
            } else if (name == "components") {
                Expect(value.is_object(), name, "an object");
                if (!object.contains(name)) object[name] = Json::object();
                for (auto& [type, fields] : value.get_ref<Json::object_t&>()) {
                    MergeComponent(object[name], type, std::move(fields));
                }
            } else if (name == "locals" && object.contains(name)) {
                Expect(value.is_object() && object[name].is_object(), name, "an object");
                object[name].update(value);
            } else {
                object[name] = std::move(value);
            }
        }
        Expect(overrides.is_object(), "overrides", "an object");
        for (auto& [path, change] : overrides.get_ref<Json::object_t&>()) {
            Json* target = Find(object, path);
            Expect(target, "overrides",
                   fmt::format("an object \"{}\" in {}", path, object.value("name", Json()).dump()));
            Expect(change.is_object() && !change.contains("template"), path, "changes to the object that is there");
            // Overrides nested in a change have paths that start at this target.
            Apply(*target, std::move(change));
        }
    }

    // Null removes the component, and a type that is not there yet is taken as it stands.
    // Otherwise fields merge one by one: "a" changed by {"color": 1} becomes {"": "a", "color":
    // 1}.
    static void MergeComponent(Json& components, const std::string& type, Json fields) {
        if (fields.is_null()) {
            components.erase(type);
        } else if (!components.contains(type)) {
            components[type] = std::move(fields);
        } else {
            // A bare value keeps its meaning under the empty name. Each change goes last, since the later of that and
            // the field's own name wins.
            const auto spelled = [](Json value) { return value.is_object() ? value : Json::object({{"", value}}); };
            Json merged = spelled(std::move(components[type]));
            fields = spelled(std::move(fields));
            for (auto& [name, change] : fields.get_ref<Json::object_t&>()) {
                Json value = Take(merged, name.c_str(), Json());
                // Objects merge member by member, where null removes one: {"x": 1, "y": 2} with
                // {"y": null} leaves {"x": 1}. Lists and plain values are replaced whole.
                value.merge_patch(change);
                merged[name] = std::move(value);
            }
            components[type] = std::move(merged);
        }
    }

    // Searches breadth first below `from`, so the nearest object of that name wins. "A/B" takes
    // the nearest A and then the nearest B at any depth under it. It does not go back to another A
    // if that one has no B.
    static Json* Find(Json& from, std::string_view path) {
        const std::size_t slash = path.find('/');
        const Json name = path.substr(0, slash);
        std::vector<Json*> queue{&from};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (!queue[i]->contains("children")) continue;
            for (Json& child : (*queue[i])["children"]) {
                if (child.value("name", Json()) == name) {
                    return slash == path.npos ? &child : Find(child, path.substr(slash + 1));
                }
                queue.push_back(&child);
            }
        }
        return nullptr;
    }

    std::string _file;
    int _depth;
    Json _parameters;
};

}  // namespace

Json ExpandTemplate(std::string_view file) {
    return Expansion(file, 0).Run(Json::object());
}

}  // namespace platform
