/*
 * Reads colours from hex texts, channel lists and palette names. Palette gathers the named colours
 * from the content files as it is constructed, and Read turns to it only when a text is not valid
 * hex.
 */
#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/assets/content.h"
#include "platform/assets/fields.h"

namespace platform {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing must reach the end, so "#12345G" is refused. Eight hex digits just fill the 32 bits,
    // so nothing overflows.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get a full alpha: "#FF8000" becomes 0xFF8000FF, giving red 1, green 128/255, blue
    // 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The named colours of every file in content/palette.
struct Palette final : Module {
    Palette() {
        for (const std::string& path : Use<Content>().List("palette")) {
            for (const auto& [name, value] : Use<Content>().Read(path).Members()) {
                const auto color = ParseHex(value.AsString());
                if (!color) value.Fail("expected #RRGGBB or #RRGGBBAA");
                // A name may be repeated, in the same file or another, as long as the colour is
                // equal.
                if (colors.emplace(name, *color).first->second != *color) value.Fail("this name has another colour");
            }
        }
    }
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace

void Read(const Node& node, Color& value) {
    if (node.IsList()) {
        const auto channels = node.As<std::vector<float>>();
        if (channels.size() != 3 && channels.size() != 4) node.Fail("expected 3 or 4 channels");
        value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
        return;
    }
    const std::string_view text = node.AsString();
    // Without an @, find gives npos and the name is the whole text.
    const std::string_view name = text.substr(0, text.find('@'));
    if (const auto color = ParseHex(name)) {
        value = *color;
    } else {
        const auto& colors = Use<Palette>().colors;
        const auto found = colors.find(name);
        if (found == colors.end()) node.Fail(fmt::format("expected #RRGGBB or a palette colour, found \"{}\"", name));
        value = found->second;
    }
    if (name.size() < text.size()) {
        const auto [end, error] = std::from_chars(name.end() + 1, text.end(), value.a);
        if (error != std::errc() || end != text.end()) node.Fail("expected an alpha after the @");
    }
}

}  // namespace platform
