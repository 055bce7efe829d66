/*
 * Turns a picture's name into a source that is loaded once and then shared, and makes the
 * functions that rasterise it. Sprite::Find asks the library, which swaps a further name for its
 * path, loads a path it has not met and keeps the result. Sprites hold bare pointers into that
 * cache, so its entries must stay in place. Callers choose a width with WidthAt and pass it to
 * Drawing; for intricate drawings the small picture is begun while they load.
 */
#include "platform/ui/sprite.h"

#include <cmath>
#include <sstream>

#include "platform/assets/content.h"
#include "platform/assets/fields.h"
#include "platform/core/workers.h"
#include "platform/model/model_library.h"

namespace platform {
namespace {

constexpr std::string_view Folder = "sprites/", ModelPrefix = "model:";
/// A frame does not wait for a raster of more pixels than this.
constexpr float SmallRaster = 130 * 130;
/// Drawings of this many characters or more, such as the map and the pages' backdrops, take milliseconds to be read
/// and drawn even when small.
constexpr std::size_t IntricateLength = 4096;

/// The numbers in an attribute of the outermost element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without an "<svg" the view becomes empty, and the search below then finds no attribute.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos) return {};
    std::istringstream text{std::string(svg.substr(start + opening.size()))};
    std::vector<float> numbers;
    // Stops at the first thing that is no number, such as the closing quote: "0 0 24 24" gives
    // four numbers and "64px" gives 64.
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

class SpriteLibrary final : public Module {
public:
    SpriteLibrary() {
        Content& content = Use<Content>();
        for (const std::string& file : content.List("sprite_names")) {
            for (const auto& [name, path] : content.Read(file).Members()) {
                if (!_names.emplace(name, path.AsString()).second) path.Fail("this name is given twice");
            }
        }
        // Intricate drawings are read at once, so that their small pictures are ready before a page shows them. A
        // faulty one is reported where it is used.
        for (const std::string& file : content.List(Folder, ".svg")) {
            std::error_code failed;
            // When file_size fails it returns the largest value, which passes the length test, so
            // the error has to be tested as well.
            if (std::filesystem::file_size(content.Locate(file + ".svg"), failed) < IntricateLength || failed) continue;
            try {
                Find(std::string_view(file).substr(Folder.size()));
            } catch (const ContentError&) {
                continue;
            }
        }
    }

    const Sprite::Source* Find(std::string_view path) {
        // Names are resolved one step only: a further name that points to another further name is
        // looked up as a path.
        if (const auto named = _names.find(path); named != _names.end()) path = named->second;
        auto known = _sources.find(path);
        // A missing picture is kept as an empty entry and not looked for again. If Load throws,
        // nothing is stored, so the next use throws again. Map nodes do not move when others are
        // added, which keeps the returned pointers valid.
        if (known == _sources.end()) known = _sources.emplace(path, Load(path)).first;
        const std::optional<Sprite::Source>& source = known->second;
        return source ? &*source : nullptr;
    }

private:
    static std::optional<Sprite::Source> Load(std::string_view path) {
        Content& content = Use<Content>();
        Sprite::Source source;
        source.path = path;
        if (path.starts_with(ModelPrefix)) {
            source.model = path.substr(ModelPrefix.size());
            return Use<ModelLibrary>().Has(source.model) ? std::optional(source) : std::nullopt;
        }
        const std::string file = std::string(Folder) + source.path;
        if (!content.Has(file, ".svg")) return std::nullopt;
        source.svg = content.ReadBytes(file + ".svg");
        const auto width = RootNumbers(source.svg, "width"), height = RootNumbers(source.svg, "height");
        const auto view = RootNumbers(source.svg, "viewBox");
        source.size = view.size() == 4 ? Vec2(view[2], view[3]) : Vec2(0);
        // The width and height win over the viewBox, but only when both are given. Both sides must
        // end up above zero, because StandInScale and Drawing divide by them.
        if (!width.empty() && !height.empty()) source.size = {width[0], height[0]};
        if (source.size.x <= 0 || source.size.y <= 0) throw ContentError(file + ".svg: expected a size or a viewBox");
        if (const auto border = RootNumbers(source.svg, "data-border"); !border.empty()) {
            source.border = Margins::From(border);
        }
        if (const auto detail = RootNumbers(source.svg, "data-detail"); !detail.empty()) {
            source.maxPixelsPerUnit = detail[0];
        }
        if (source.svg.size() >= IntricateLength) {
            source.standIn = Use<Workers>().Begin(Drawing(source, WidthAt(source, StandInScale(source)))).share();
        }
        return source;
    }

    std::map<std::string, std::string, std::less<>> _names;
    std::map<std::string, std::optional<Sprite::Source>, std::less<>> _sources;
};

}  // namespace

Sprite Sprite::Find(std::string_view path) {
    Sprite sprite;
    if (!path.empty()) sprite._source = Use<SpriteLibrary>().Find(path);
    return sprite;
}

float StandInScale(const Sprite::Source& source) {
    // Scales the area to SmallRaster: a drawing of 520 by 130 units gets 0.5, which makes 260 by
    // 65 pixels, or 16900.
    return std::sqrt(SmallRaster / (source.size.x * source.size.y));
}

int WidthAt(const Sprite::Source& source, float pixelsPerUnit) {
    return std::max(RoundToInt(source.size.x * pixelsPerUnit), 2);
}

std::function<Bitmap()> Drawing(const Sprite::Source& source, int width) {
    if (source.standIn.valid() && width == WidthAt(source, StandInScale(source))) {
        return [early = source.standIn] { return early.get(); };
    }
    const int height = std::max(RoundToInt(static_cast<float>(width) * source.size.y / source.size.x), 1);
    // The SVG text is copied into the function, so it can outlive the source it was made from.
    return [svg = source.svg, width, height] { return Bitmap::FromSvg(svg, {width, height}); };
}

void Read(const Node& node, Sprite& sprite) {
    const std::string path = node.IsNull() ? "" : node.AsString();
    sprite = Sprite::Find(path);
    if (!sprite && !path.empty()) node.Fail(fmt::format("there is no sprite \"{}\"", path));
}

CONTENT_CHECK(Sprites) {
    for (const std::string& file : Use<Content>().List("sprites", ".svg")) {
        report.Try([&] {
            const Bitmap drawn = Bitmap::FromSvg(Sprite::Find(file.substr(Folder.size()))->svg, {32, 4096});
            if (drawn.Trimmed().pixels.empty()) report.Add(file + ".svg: draws nothing");
        });
    }
    for (const std::string& file : Use<Content>().List("sprite_names")) {
        // Reading the values as sprites makes a further name fail when its path has no picture.
        report.Try([&] { Use<Content>().Read(file).As<std::map<std::string, Sprite>>(); });
    }
}

}  // namespace platform
