/*
 * Loads the language list and the texts into memory once, then answers lookups by key in the
 * current language. Each text holds its translations in the order of the language list, so one
 * index, _current, picks both the language and its translation. The constructor restores the saved
 * choice; SetLanguage changes, stores and announces it. Gaps and duplicate keys pass quietly at
 * load, and the content check reads the files again to report them.
 */
#include "platform/services/localization.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/assets/content.h"
#include "platform/assets/fields.h"
#include "platform/services/key_value_store.h"

namespace platform {
namespace {

constexpr std::string_view LanguageKey = "language";

/// The first digit of each placeholder.
std::set<char> Placeholders(std::string_view text) {
    // A set, so that a translation may reorder or repeat placeholders: "{1} of {0:n0}" gives 0 and
    // 1.
    std::set<char> found;
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '{' && std::isdigit(static_cast<unsigned char>(text[at + 1]))) found.insert(text[at + 1]);
    }
    return found;
}

}  // namespace

void Localization::Language::Describe(Fields& fields) {
    fields.Require("name", name);
    fields.Require("code", code);
    fields.Require("groupSeparator", groupSeparator);
    fields.Require("decimalSeparator", decimalSeparator);
}

Localization::Localization() {
    Content& content = Use<Content>();
    const Node languages = content.Read("languages");
    Read(languages, _languages);
    if (_languages.empty()) languages.Fail("expected at least one language");

    for (const std::string& file : content.List("texts")) {
        for (const auto& [key, text] : content.Read(file).Members()) {
            std::vector<std::string> translations;
            for (const Language& language : _languages) {
                const Node translation = text.Find(language.code);
                // A missing translation still takes its place as an empty string, or the later
                // languages would shift by one.
                translations.push_back(translation ? translation.AsString() : std::string());
            }
            // A key that is already there keeps its first translations.
            _texts.emplace(key, std::move(translations));
        }
    }
    // Select rather than SetLanguage: nothing is saved or raised here, and an unknown name leaves
    // the first language.
    if (const auto* store = FindModule<KeyValueStore>()) Select(store->GetString(LanguageKey));
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    names.reserve(_languages.size());
    for (const Language& language : _languages) names.push_back(language.name);
    return names;
}

bool Localization::Select(std::string_view name) {
    const auto found = std::ranges::find(_languages, name, &Language::name);
    if (found != _languages.end()) _current = static_cast<size_t>(found - _languages.begin());
    return found != _languages.end();
}

void Localization::SetLanguage(std::string_view name) {
    if (!Select(name)) return;
    // Without a store the choice lasts only for this run.
    if (auto* store = FindModule<KeyValueStore>()) {
        store->SetString(LanguageKey, CurrentLanguage());
        store->Flush();
    }
    // Last, so that listeners already get texts in the new language.
    OnLanguageChanged.Raise();
}

const std::string& Localization::Text(std::string_view key) const {
    static const std::string nothing;
    const auto found = _texts.find(key);
    if (found != _texts.end()) return found->second[_current];
    // Kept once per key for MissingKeys. An empty key counts as no text at all, not as a missing
    // one.
    if (!key.empty()) _missing.emplace(key);
    return nothing;
}

void Localization::CheckText(const Node& text) const {
    const std::set<char> placeholders = Placeholders(text.At(_languages.front().code).AsString());
    for (const Language& language : _languages) {
        const Node translation = text.At(language.code);
        if (translation.AsString().empty()) translation.Fail("expected a text");
        if (Placeholders(translation.AsString()) != placeholders) {
            translation.Fail(fmt::format("expected the same placeholders as in {}", _languages.front().name));
        }
    }
    // The constructor looks up known codes only, so a mistyped one would otherwise go unnoticed.
    for (const auto& [code, translation] : text.Members()) {
        if (std::ranges::count(_languages, code, &Language::code) == 0) translation.Fail("expected a language's code");
    }
}

void Localization::Check(ContentReport& report) const {
    // The file that first held each key. _texts cannot tell, since it keeps neither the file nor a
    // second copy.
    std::map<std::string_view, std::string> homes;
    for (const std::string& file : Use<Content>().List("texts")) {
        for (const Node::Member& text : Use<Content>().Read(file).Members()) {
            report.Try([&] {
                const auto [home, isNew] = homes.emplace(text.name, file);
                if (!isNew) text.value.Fail(fmt::format("this key is already in {}", home->second));
                CheckText(text.value);
            });
        }
    }
    for (const Language& language : _languages) {
        if (!Has(language.name)) report.Add(fmt::format("languages.json: \"{}\" is not a text key", language.name));
    }
}

void Read(const Node& node, TextKey& key) {
    // The key is set before it is checked; null gives an empty key, which passes.
    key = node.IsNull() ? std::string() : node.AsString();
    if (!key.empty() && !Use<Localization>().Has(key))
        node.Fail(fmt::format("there is no text \"{}\"", node.AsString()));
}

CONTENT_CHECK(Texts) {
    report.Try([&] { Use<Localization>().Check(report); });
    const auto has = [](std::string_view key) { return Use<Localization>().Has(key); };
    for (std::string& problem : MissingCodeKeys(KeyKind::Text, has)) report.Add(std::move(problem));
}

}  // namespace platform
