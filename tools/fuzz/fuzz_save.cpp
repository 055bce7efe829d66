// libFuzzer's entry points. An input is a case (tools/playtest/saved_case.h). Each one boots the whole game, so few
// are tried, and nearly all mutations keep the JSON well-formed to get past its parser.

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/assets/kept_content.h"
#include "platform/assets/node.h"
#include "platform/core/random.h"
#include "platform/services/localization.h"
#include "tools/playtest/saved_case.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using platform::Json;

constexpr int MostMutations = 8;

/// A scrambled text need not be UTF-8 any more, which a plain dump refuses.
std::string Text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The ends of every range that a record's numbers, dates and keys have.
const Json Extremes = Json::parse(R"({
    "numbers": [0, 1, -1, 2, 3, 5, 20, 21, 100, 1000, 65536, 1000000, 1073741824, 2147483646, 2147483647, -2147483647,
                -2147483648, 4294967296, 0.5, -0.5, 1e-30, 1e30, -1e30, 3e38, 1e300],
    "dates": ["0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "1970-01-01T00:00:00", "2025-01-05T12:00:00",
              "2027-01-05T12:00:00", "2026-01-05T12:00:06"],
    "others": [null, true, false, "", "../x", "{0}{", [], {}, [null], [{}], [[]]] })");

class Mutator {
public:
    Mutator(Json& root, unsigned seed) : _root(root), _random(seed) {}

    void Run() {
        for (int left = _random.Range(0, MostMutations); left >= 0; --left) {
            Json& section = _root[_random.Value() < 0.7F ? "save" : "remote"];
            if (section.is_object() && !section.empty()) Mutate(Descend(Any(section)));
        }
    }

private:
    template <class Values>
    Values& Any(Values& values) {
        return *std::next(values.begin(), _random.Range(0, static_cast<int>(values.size())));
    }

    Json& Descend(Json& value) {
        return value.is_structured() && !value.empty() && _random.Value() < 0.85F ? Descend(Any(value)) : value;
    }

    void Mutate(Json& value) {
        const float draw = _random.Value();
        if (draw < 0.04F) {
            value = Any(Extremes["others"]);
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_number()) {
            value = draw < 0.8F ? Any(Extremes["numbers"]) : Json(_random.Range(0, 130));
        } else if (value.is_string()) {
            MutateText(value, draw);
        } else if (value.empty()) {
            value = Json(Descend(Any(_root)));
        } else if (draw < 0.15F) {
            value = Scrambled(Text(value));
        } else if (draw < 0.35F) {
            value.clear();
        } else if (draw < 0.65F && value.is_array()) {
            value.push_back(Json(Any(value)));
        } else {
            value.erase(std::next(value.begin(), _random.Range(0, static_cast<int>(value.size()))));
        }
    }

    void MutateText(Json& value, float draw) {
        if (platform::DateTime::Parse(value.get<std::string>()) && draw < 0.9F) {
            value = Any(Extremes["dates"]);
            return;
        }
        // A key from elsewhere, such as a sniper's rifle where a machine gun belongs.
        std::vector<Json> texts;
        for (const Json& leaf : _root["save"].flatten()) {
            if (leaf.is_string()) texts.push_back(leaf);
        }
        const bool borrows = draw < 0.7F && !texts.empty();
        value = borrows ? texts[static_cast<size_t>(_random.Range(0, static_cast<int>(texts.size())))]
                        : Json(Scrambled(value.get<std::string>()));
    }

    static std::string Scrambled(std::string text) {
        const size_t size = text.size();
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    Json& _root;
    platform::Random _random;
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Json root = Json::parse(data, data + size, nullptr, false);
    if (!root.is_object()) return size;
    Mutator(root, seed).Run();
    const std::string text = Text(root);
    if (text.size() > maxSize) return size;
    std::ranges::copy(text, data);
    return text.size();
}

// A failure is an exception, which ends the process and so is kept as a crash; so is a text that the game asked for and
// lacks, such as the name of a weapon that a save made up. What the inputs' worlds read and built from the content is
// handed to every later one, which is most of what booting costs. It is held meanwhile, so that an environment left
// behind by one input is not built again for the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::KeptContent kept;
    playtest::Driver driver({});
    platform::TakeOverContent(kept);
    const bool isCase = playtest::PlayCase(driver, {reinterpret_cast<const char*>(data), size});
    if (const auto* texts = platform::FindModule<platform::Localization>(); texts && !texts->MissingKeys().empty())
        throw std::runtime_error("the game asked for the missing text " + *texts->MissingKeys().begin());
    platform::KeptContent found = platform::KeepContent();
    kept.files.merge(found.files);
    kept.templates.merge(found.templates);
    kept.meshes.merge(found.meshes);
    return isCase ? 0 : -1;
}
