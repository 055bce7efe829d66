/*
 * Keeps declared names with their first values and makes the item behind a name on the first typed
 * request. One global table is filled from the content files under "variables", and names that
 * start with "local:" go to a table found around the asking node's scope instead. Tools read and
 * write by text, which works before an item exists because the entry then holds the value itself.
 */
#include "platform/core/variable_table.h"

#include <fmt/format.h>

#include "platform/assets/content.h"

namespace platform {
namespace {

constexpr std::string_view LocalPrefix = "local:";

struct SharedVariables final : Module {
    SharedVariables() {
        for (const std::string& path : Use<Content>().List("variables")) table.Declare(Use<Content>().Read(path));
    }
    VariableTable table;
};

}  // namespace

void VariableTable::Declare(const Node& declarations) {
    for (const auto& [name, value] : declarations.Members()) {
        // An existing entry is left untouched, so the first declaration stays in force and its
        // place can be named in the error.
        const auto [entry, isNew] = _entries.try_emplace(std::string(name), Entry{value});
        if (!isNew && entry->second.first.Text() != value.Text()) {
            value.Fail("already declared with another value in " + entry->second.first.Place());
        }
    }
}

VariableTable::Entry& VariableTable::At(std::string_view name, const Node& place) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) place.Fail(fmt::format("no variable \"{}\" is declared", name));
    return found->second;
}

SharedItem& VariableTable::Get(std::string_view name, const Node& place, const std::type_info& type,
                               detail::SharedFactory make) {
    Entry& entry = At(name, place);
    if (!entry.item) {
        auto item = make();
        // The item joins the entry only after it has taken its value. If Assign throws, the entry
        // still has no item and the next request begins again.
        item->Assign(entry.assigned ? entry.assigned->Root() : entry.first);
        entry.item = std::move(item);
    }
    SharedItem& item = *entry.item;
    // The FindShared template casts the result to its T without a check, so this comparison of the
    // exact dynamic type is what makes that cast valid.
    if (typeid(item) != type) place.Fail(fmt::format("the variable \"{}\" is in use with another type", name));
    return item;
}

std::string VariableTable::Text(std::string_view name) {
    const Entry& entry = At(name, Node());
    if (entry.item) return entry.item->ToText();
    const Node value = entry.assigned ? entry.assigned->Root() : entry.first;
    return value.IsString() ? value.AsString() : value.Text();
}

void VariableTable::Assign(std::string_view name, const ParsedText& value) {
    Entry& entry = At(name, Node());
    if (entry.item) return entry.item->Assign(value.Root());
    // With no item the type is unknown, so the value is only stored here; whether it fits shows
    // when Get makes the item.
    entry.assigned = value;
}

SharedItem& detail::FindShared(std::string_view name, const Node& place, const std::type_info& type,
                               SharedFactory make) {
    if (!name.starts_with(LocalPrefix)) return Use<SharedVariables>().table.Get(name, place, type, make);
    name.remove_prefix(LocalPrefix.size());
    LocalVariables* locals = LocalVariables::Around(place.Scope(), name);
    if (!locals) place.Fail(fmt::format("no object around it has \"{}\" among its locals", name));
    return locals->Get(name, place, type, make);
}

std::string SharedText(std::string_view name) {
    return Use<SharedVariables>().table.Text(name);
}

void SetSharedText(std::string_view name, std::string_view text) {
    const auto parse = [&] {
        try {
            return ParsedText(text, std::string(name), true);
        } catch (const ContentError&) {
            // Text that does not parse is taken as a bare string and quoted as JSON, which matches
            // how ToText prints strings.
            return ParsedText(ToJson(std::string(text)), std::string(name), true);
        }
    };
    Use<SharedVariables>().table.Assign(name, parse());
}

CONTENT_CHECK(Variables) {
    report.Try([] { Use<SharedVariables>(); });
}

}  // namespace platform
