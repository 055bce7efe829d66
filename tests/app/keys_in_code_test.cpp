// The content check sees only keys that are authored. This finds those written in the sources: the strings in the first
// argument of a call that takes a key, and in the constants and tables that the argument names.

#include <fstream>
#include <regex>

#include "platform/assets/content.h"
#include "platform/audio/sound.h"
#include "platform/services/localization.h"
#include "tests/support/services_test.h"

namespace platform {
namespace {

std::vector<std::string> Captures(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> captures;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        captures.push_back(match->str(1));
    }
    return captures;
}

/// From `start` up to the comma or bracket that ends an argument, or the semicolon that ends a statement.
std::string Expression(const std::string& code, std::size_t start) {
    std::size_t end = start;
    for (int depth = 0; end < code.size() && code[end] != ';' && (depth > 0 || code[end] != ','); ++end) {
        if (code[end] == '(' || code[end] == '{') ++depth;
        if ((code[end] == ')' || code[end] == '}') && --depth < 0) break;
    }
    return code.substr(start, end - start);
}

std::vector<std::string> ExpressionsAfter(const std::string& code, const std::string& opening) {
    std::vector<std::string> expressions;
    for (auto at = code.find(opening); at != std::string::npos; at = code.find(opening, at + 1)) {
        expressions.push_back(Expression(code, at + opening.size()));
    }
    return expressions;
}

std::vector<std::string> KeysPassedTo(const std::string& call, const std::string& code) {
    static const std::regex Name(R"(\b([A-Za-z]\w*))"), Key(R"re("(\w+)")re");
    std::vector<std::string> keys;
    for (const std::string& argument : ExpressionsAfter(code, call)) {
        std::vector<std::string> expressions{argument};
        for (const std::string& name : Captures(argument, Name)) {
            for (const char* binding : {" = ", "{"}) {
                // The brace belongs to the value, so that a table is taken whole.
                const auto at = code.find(" " + name + binding);
                if (at != std::string::npos) expressions.push_back(Expression(code, at + 1 + name.size()));
            }
        }
        for (const std::string& expression : expressions) {
            const bool isPutTogether = expression.find(" + ") != std::string::npos;
            if (!isPutTogether) std::ranges::move(Captures(expression, Key), std::back_inserter(keys));
        }
    }
    return keys;
}

class KeysInCodeTest : public ServicesTest {
protected:
    /// Each key with a file that holds it.
    static std::map<std::string, std::string> Find(std::initializer_list<const char*> calls) {
        const auto sources = std::filesystem::canonical(Use<Content>().Locate("")).parent_path() / "src";
        std::map<std::string, std::string> keys;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            std::string code;
            for (std::string line; std::getline(file, line);) code += line.substr(0, line.find("//")) + ' ';
            for (const char* call : calls) {
                for (const std::string& key : KeysPassedTo(call, code)) keys[key] = entry.path().filename();
            }
        }
        return keys;
    }
};

TEST_F(KeysInCodeTest, EverySoundExists) {
    const auto keys = Find({"PlaySoundEffect(", "PlayMusic(", "StopSound(", "SoundKey "});
    for (const char* known : {"ui_click", "tension", "enemy_dead"}) EXPECT_TRUE(keys.contains(known)) << known;
    for (const auto& [key, file] : keys) EXPECT_TRUE(FindSound(key)) << file << ": no sound " << key;
}

TEST_F(KeysInCodeTest, EveryTextExists) {
    const auto keys = Find({"Translate(", "SetKey(", "TextKey "});
    for (const char* known : {"connecting", "paused", "missions_to_unlock"}) EXPECT_TRUE(keys.contains(known)) << known;
    for (const auto& [key, file] : keys) EXPECT_TRUE(Use<Localization>().Has(key)) << file << ": no text " << key;
}

}  // namespace
}  // namespace platform
