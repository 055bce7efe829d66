/*
 * Parses JSON texts into shared documents and gives out nodes, light views that point into them. A
 * node finds its children by walking the document and passes its document and scope on to them.
 * Typed access goes through Expect, which ends in Fail; only then is the path to the value worked
 * out, by searching the whole document for its address. Nodes own nothing, so a ParsedText or a
 * copy of it must outlive them.
 */
#include "platform/assets/node.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace platform {

// What the copies of a ParsedText share. Its address stays fixed while they are moved or copied,
// so nodes into it stay valid.
struct Document {
    std::string name;
    Json root;
    bool isStrict = true;
};

namespace {

/// Deeper than any real text, and shallow enough for the code that walks one by recursion.
constexpr int DeepestNesting = 100;
constexpr std::size_t LongestQuote = 60;

/// Items are called by their name or key where they have one, with the template that they come from.
std::string ItemLabel(const Json& item, std::size_t index) {
    // A "key" wins over a "name", being tried last; without either the index stays. An item named
    // "Door" with the template "Panel" becomes "Door from Panel".
    std::string label = std::to_string(index);
    for (const char* member : {"name", "key"}) {
        if (item.contains(member) && item[member].is_string()) label = item[member];
    }
    if (item.contains("template") && item["template"].is_string()) {
        label += fmt::format(" from {}", item["template"].get<std::string>());
    }
    return label;
}

// Compares addresses, not contents, since equal values may occur in many places. The path is put
// together from the inside out as the recursion returns, for example ".speed", then
// "[Door].speed", then ".items[Door].speed".
bool FindPath(const Json& from, const Json* wanted, std::string& path) {
    if (&from == wanted) return true;
    if (!from.is_structured()) return false;
    std::size_t index = 0;
    for (auto item = from.begin(); item != from.end(); ++item, ++index) {
        if (!FindPath(*item, wanted, path)) continue;
        path.insert(0, from.is_array() ? "[" + ItemLabel(*item, index) + "]" : "." + item.key());
        return true;
    }
    return false;
}

void Expect(const Node& node, bool isFit, std::string_view expected) {
    if (isFit) return;
    node.Fail(fmt::format("expected {}, found {}", expected, node ? node.Text().substr(0, LongestQuote) : "nothing"));
}

}  // namespace

bool Node::IsNull() const {
    return !_value || _value->is_null();
}
bool Node::IsBool() const {
    return _value && _value->is_boolean();
}
bool Node::IsNumber() const {
    return _value && _value->is_number();
}
bool Node::IsString() const {
    return _value && _value->is_string();
}
bool Node::IsList() const {
    return _value && _value->is_array();
}
bool Node::IsObject() const {
    return _value && _value->is_object();
}
bool Node::IsStrict() const {
    // A node without a document, such as a default text made in code, counts as strict.
    return !_document || _document->isStrict;
}

bool Node::AsBool() const {
    Expect(*this, IsBool(), "true or false");
    return _value->get<bool>();
}

double Node::AsNumber() const {
    Expect(*this, IsNumber(), "a number");
    return _value->get<double>();
}

// The reference points into the document and lives only as long as it does.
const std::string& Node::AsString() const {
    Expect(*this, IsString(), "a text");
    return _value->get_ref<const std::string&>();
}

Node Node::Find(std::string_view name) const {
    if (IsObject()) {
        for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) {
            if (key == name) return {&value, _document, _scope};
        }
    }
    // Even a false node keeps the document, so failing on it still names the file. Asking a value
    // that is no object also ends here rather than throwing.
    return {nullptr, _document, _scope};
}

Node Node::At(std::string_view name) const {
    Expect(*this, IsObject(), "an object");
    const Node member = Find(name);
    // Fails on the parent, because the absent member has no path.
    if (!member) Fail(fmt::format("expected a member \"{}\"", name));
    return member;
}

std::vector<Node> Node::Items() const {
    Expect(*this, IsList(), "a list");
    std::vector<Node> items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.emplace_back(&item, _document, _scope);
    return items;
}

std::vector<Node::Member> Node::Members() const {
    Expect(*this, IsObject(), "an object");
    std::vector<Member> members;
    members.reserve(_value->size());
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) {
        members.push_back({key, Node(&value, _document, _scope)});
    }
    return members;
}

std::string Node::Text() const {
    // Invalid UTF-8 is replaced, as dump would otherwise throw, even while an error message is
    // being built.
    return _value ? _value->dump(-1, ' ', false, Json::error_handler_t::replace) : "";
}

std::string Node::Place() const {
    if (!_document) return "";
    std::string path;
    FindPath(_document->root, _value, path);
    // The root, or a value not found in the document, gives the name alone. Otherwise a leading
    // dot is dropped: ".items[2]" in "door" reads "door: items[2]".
    return path.empty() ? _document->name : _document->name + ": " + path.substr(path[0] == '.' ? 1 : 0);
}

void Node::Fail(std::string_view message) const {
    const std::string place = Place();
    throw ContentError(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

ParsedText::ParsedText(std::string_view text, std::string name, bool isStrict) {
    // Runs during the parse, so a deep text is stopped before it is built whole. Its ContentError
    // is no Json::exception and passes the catch below unchanged. Returning true keeps the value.
    const auto limitDepth = [&name](int depth, Json::parse_event_t, const Json&) {
        if (depth > DeepestNesting) throw ContentError(name + ": nested too deeply");
        return true;
    };
    try {
        // Authored content is trusted with the quicker parser.
        Json root = isStrict ? Json::parse(text, nullptr, true, true) : Json::parse(text, limitDepth, true, true);
        // The name may be moved only now, after the parse, because the callback and the catch both
        // use it.
        _document = std::make_shared<Document>(Document{std::move(name), std::move(root), isStrict});
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        // Cuts the library's "[json.exception...] " prefix and keeps the readable part.
        throw ContentError(fmt::format("{}: {}", name, what.substr(what.find("] ") + 2)));
    }
}

// Strict, by the default in Document.
ParsedText::ParsedText(Json value, std::string name)
    : _document(std::make_shared<Document>(Document{std::move(name), std::move(value)})) {}

Node ParsedText::Root() const {
    return {&_document->root, _document.get()};
}

}  // namespace platform
