#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/code_keys.h"
#include "platform/core/module.h"
#include "platform/core/signal.h"
#include "platform/services/text_format.h"

namespace platform {

class ContentReport;
class Fields;
class Node;

/// The texts of every file in content/texts/, `{ "key": { "en": .., "fr": .., "de": .., "es": .. } }`, in the language
/// that the player chose.
class Localization final : public Module {
public:
    Localization();

    /// Their names ("English"), each of which is also a text key. The first is the default.
    std::vector<std::string> Languages() const;
    const std::string& CurrentLanguage() const { return _languages[_current].name; }
    /// Saves the choice and raises OnLanguageChanged. An unknown name changes nothing.
    void SetLanguage(std::string_view name);

    bool Has(std::string_view key) const { return _texts.contains(key); }
    /// Empty when there is no such text.
    const std::string& Text(std::string_view key) const;
    NumberStyle Numbers() const { return {_languages[_current].groupSeparator, _languages[_current].decimalSeparator}; }
    /// The keys that Text was asked for in vain.
    const std::set<std::string>& MissingKeys() const { return _missing; }

    /// Every key stands once, in every language, with the same placeholders.
    void Check(ContentReport& report) const;

    /// Whatever shows a text translates it again on this.
    Signal<> OnLanguageChanged;

private:
    struct Language {
        void Describe(Fields& fields);
        std::string name, code, groupSeparator, decimalSeparator;
    };

    bool Select(std::string_view name);
    void CheckText(const Node& text) const;

    std::vector<Language> _languages;
    size_t _current = 0;
    std::map<std::string, std::vector<std::string>, std::less<>> _texts;
    mutable std::set<std::string> _missing;
};

/// `FormatText("{0:n0}", money)`: FillPlaceholders with the current language's separators.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    const std::array<TextArgument, sizeof...(Args)> arguments{TextArgument(args)...};
    return FillPlaceholders(format, arguments, Use<Localization>().Numbers());
}

/// `Translate(TEXT_KEY("level_number"), 3)`. Without arguments, placeholders stay as they are.
template <class... Args>
std::string Translate(std::string_view key, const Args&... args) {
    return FormatText(Use<Localization>().Text(key), args...);
}
/// A key written in the code goes through TEXT_KEY, so that the content check sees it.
template <class... Args>
std::string Translate(const char* key, const Args&... args) = delete;

/// A field that names a text, checked when it is read. It may be empty.
struct TextKey : std::string {
    TextKey() = default;
    explicit TextKey(std::string_view key) : std::string(key) {}
    TextKey(const char* key) = delete;  // a default written in the code goes through TEXT_KEY
    using std::string::operator=;
};
void Read(const Node& node, TextKey& key);

}  // namespace platform
