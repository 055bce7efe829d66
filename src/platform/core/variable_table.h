#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/variable.h"

namespace platform {

/// Declared names and the variables, channels and lists behind them. Each is made when code first asks for it, which
/// is also when its type becomes known.
class VariableTable {
public:
    /// Takes an object of names and first values. A name may be declared again with the same value.
    void Declare(const Node& declarations);
    bool Has(std::string_view name) const { return _entries.contains(name); }
    SharedItem& Get(std::string_view name, const Node& place, const std::type_info& type, detail::SharedFactory make);

    std::string Text(std::string_view name);
    void Assign(std::string_view name, const ParsedText& value);

private:
    struct Entry {
        Node first;
        /// What a tool set before the item was made.
        std::optional<ParsedText> assigned;
        std::unique_ptr<SharedItem> item;
    };
    Entry& At(std::string_view name, const Node& place);

    std::map<std::string, Entry, std::less<>> _entries;
};

/// The variables that one instance of a template declares.
class LocalVariables : public VariableTable {
public:
    /// The nearest table from `object` upwards that declares the name, or null.
    static LocalVariables* Around(const Object* object, std::string_view name);
};

}  // namespace platform
