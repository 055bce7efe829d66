#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;
struct Document;
using Json = nlohmann::ordered_json;

/// Its message names the file, the place in it and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of one value of a JSON document that knows where it stands, so that any reader can fail with a useful
/// message. Asking for the wrong kind of value throws ContentError. Valid while its document is: for content, as long
/// as the world.
class Node {
public:
    struct Member;

    Node() = default;
    Node(const Json* value, const Document* document, Object* scope = nullptr)
        : _value(value), _document(document), _scope(scope) {}

    /// False for a member that is not there.
    explicit operator bool() const { return _value != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    /// Anything that Fields::Add takes; defined in fields.h.
    template <class T>
    T As() const;

    /// The member, or a false node.
    Node Find(std::string_view name) const;
    /// The member, which must be there.
    Node At(std::string_view name) const;
    std::vector<Node> Items() const;
    std::vector<Member> Members() const;

    /// Compact JSON text.
    std::string Text() const;
    /// The file and the path to this value. Slow: for messages.
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Authored content is strict: unknown members are errors. Saves and remote texts are not.
    bool IsStrict() const;
    /// In a template, the object whose component is being read; references are looked up from it.
    Object* Scope() const { return _scope; }
    Node WithScope(Object* scope) const { return {_value, _document, scope}; }
    const Json& Raw() const { return *_value; }

private:
    const Json* _value = nullptr;
    const Document* _document = nullptr;
    Object* _scope = nullptr;
};

struct Node::Member {
    std::string_view name;
    Node value;
};

/// Owns a parsed JSON text. Comments are allowed.
class ParsedText {
public:
    /// Throws ContentError, which begins with `name`, when the text is malformed.
    ParsedText(std::string_view text, std::string name, bool isStrict);
    ParsedText(Json value, std::string name);
    Node Root() const;

private:
    std::shared_ptr<const Document> _document;
};

}  // namespace platform
