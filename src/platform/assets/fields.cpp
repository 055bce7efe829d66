/*
 * Converts JSON values to C++ values and back through an overload per type, and drives the field
 * lists that Describe gives. When reading, Visit looks a member up in the source and hands it to
 * the type's reader; when writing, the same call adds a member to the target. The list of taken
 * members ties the reading calls together: it tells which field comes first, whether the latest
 * one was given, and which members Finish must refuse. Readers report a wrong value by throwing
 * ContentError through Node::Fail.
 */
#include "platform/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

template <class Whole>
Whole ReadWhole(const Node& node) {
    const double number = node.AsNumber();
    // One past the largest value is a power of two, which a double holds exactly, so the upper
    // bound is exclusive. For int, Limit is 2147483648: -2147483648 passes, 2147483648 fails, 3.0
    // reads as 3 and 3.5 is refused.
    constexpr auto Limit = -static_cast<double>(std::numeric_limits<Whole>::min());
    if (number != std::floor(number) || number < -Limit || number >= Limit) node.Fail("expected a whole number");
    return node.Raw().get<Whole>();
}

template <int Size>
void ReadVector(const Node& node, glm::vec<Size, float>& value) {
    if (node.IsNumber()) {
        value = glm::vec<Size, float>(node.As<float>());
        return;
    }
    if (!node.IsList() || node.Raw().size() != Size) node.Fail(fmt::format("expected a list of {} numbers", Size));
    int axis = 0;
    for (const Node& item : node.Items()) Read(item, value[axis++]);
}

/// "OutQuad", "outQuad" and "out_quad" are one name.
std::string Folded(std::string_view name) {
    std::string folded;
    // Unsigned, because tolower is undefined for the negative values that a plain char may hold.
    for (const unsigned char letter : name) {
        if (letter != '_') folded += static_cast<char>(std::tolower(letter));
    }
    return folded;
}

}  // namespace

void Read(const Node& node, bool& value) {
    value = node.AsBool();
}
void Read(const Node& node, int& value) {
    value = ReadWhole<int>(node);
}
void Read(const Node& node, double& value) {
    value = node.AsNumber();
}
void Read(const Node& node, std::string& value) {
    value = node.AsString();
}
void Read(const Node& node, Vec2& value) {
    ReadVector(node, value);
}
void Read(const Node& node, Vec3& value) {
    ReadVector(node, value);
}
void Read(const Node& node, Quat& value) {
    value = Euler(node.As<Vec3>());
}

void Read(const Node& node, float& value) {
    const double number = node.AsNumber();
    // Casting a double beyond the range of float is undefined, so 1e39 must be refused before the
    // cast.
    if (std::abs(number) > std::numeric_limits<float>::max()) node.Fail("expected a smaller number");
    value = static_cast<float>(number);
}

// A row is [time, value, slope in, slope out]. With three numbers the one slope serves both sides;
// with two, each side follows the straight line to its neighbour. Rows are checked before the
// curve is touched, so a refused one leaves it as it was.
void Read(const Node& node, Curve& curve) {
    const auto rows = node.As<std::vector<std::vector<float>>>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 2 || rows[i].size() > 4) node.Fail("expected keys of 2 to 4 numbers");
        if (i > 0 && rows[i][0] <= rows[i - 1][0]) node.Fail("expected keys in rising time");
    }
    // Slope of the line from key `from` to the next, or 0 past either end: for the first key, i -
    // 1 wraps to the largest size_t and lands there too. Strictly rising times keep the divisor
    // above zero. In [[0, 0], [2, 1], [3, 1]] the middle key gets 0.5 in and 0 out.
    const auto straight = [&rows](std::size_t from) {
        return from >= rows.size() - 1 ? 0 : (rows[from + 1][1] - rows[from][1]) / (rows[from + 1][0] - rows[from][0]);
    };
    curve.keys.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const bool hasSlope = row.size() > 2;
        curve.keys.push_back(
            {row[0], row[1], hasSlope ? row[2] : straight(i - 1), hasSlope ? row.back() : straight(i)});
    }
}

void Read(const Node& node, DateTime& value) {
    const auto parsed = DateTime::Parse(node.AsString());
    if (!parsed) node.Fail("expected a date and time such as 2026-01-05T12:00:00");
    value = *parsed;
}

void Write(Json& json, bool value) {
    json = value;
}
void Write(Json& json, int value) {
    json = value;
}
void Write(Json& json, double value) {
    // JSON has no infinity or NaN.
    json = std::isfinite(value) ? value : 0.0;
}
void Write(Json& json, const std::string& value) {
    json = value;
}
void Write(Json& json, const DateTime& value) {
    json = value.ToString();
}

void Write(Json& json, float value) {
    // By way of its shortest text, so that 0.3 is not written as 0.30000001192092896.
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    Write(json, widened);
}

void Write(Json& json, const Vec2& value) {
    // Indexing a null value turns it into a list that grows with each axis, so `json` must come in
    // null.
    for (int axis = 0; axis < 2; ++axis) Write(json[axis], value[axis]);
}

void Write(Json& json, const Vec3& value) {
    for (int axis = 0; axis < 3; ++axis) Write(json[axis], value[axis]);
}

// The index of a name is the enum's value. Empty names are gaps that even a number cannot choose,
// and -1 stands for "not a number" since no index equals it. A fraction such as 1.5 matches
// nothing and fails.
int detail::ReadEnum(const Node& node, std::span<const std::string_view> names) {
    const double number = node.IsNumber() ? node.AsNumber() : -1;
    const std::string wanted = node.IsString() ? Folded(node.AsString()) : "";
    std::vector<std::string_view> known;
    for (int value = 0; value < std::ssize(names); ++value) {
        if (names[value].empty()) continue;
        if (value == number || Folded(names[value]) == wanted) return value;
        known.push_back(names[value]);
    }
    node.Fail(fmt::format("expected one of {}, found {}", fmt::join(known, ", "), node.Text()));
}

void detail::BeginList(Json& json) {
    json = Json::array();
}
void detail::BeginObject(Json& json) {
    json = Json::object();
}
Json& detail::AppendItem(Json& list) {
    return list.emplace_back();
}
// An ordered object keeps its members in a vector, so the reference holds only until the next
// member is added.
Json& detail::AddMember(Json& object, std::string_view name) {
    return object[std::string(name)];
}

std::string detail::WriteText(WriteFunction write, const void* value) {
    Json json;
    write(json, value);
    return Node(&json, nullptr).Text();
}

Fields::Fields(Node source) : _source(source) {
    // Strict content may give a bare value in place of an object, which Visit hands to the first
    // field. Loose texts must have an object, and null is refused in both.
    if (!source.IsObject() && (!source.IsStrict() || source.IsNull())) source.Fail("expected an object");
}

Fields::Fields(Json& target) : _target(&target) {
    target = Json::object();
}

std::string Fields::Capitalised(std::string_view name) {
    std::string capitalised(name.substr(name.starts_with('_') ? 1 : 0));
    capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
    return capitalised;
}

void Fields::Visit(std::string_view name, void* value, detail::ReadFunction read, detail::WriteFunction write,
                   bool isRequired) {
    if (_target) return write(detail::AddMember(*_target, name), value);

    Node member = _source.Find(name);
    if (member) _taken.push_back(&member.Raw());
    // True only on the first call, since each reading call leaves at least one entry below, null
    // or not.
    if (_taken.size() == (member ? 1 : 0) && _source.IsStrict()) {
        // A bare value stands for the first field. Merged with other members it has the empty name; the later wins.
        if (const Node bare = _source.IsObject() ? _source.Find("") : _source) {
            _taken.push_back(&bare.Raw());
            // Members lie in one vector in written order, so the higher address is the later one.
            // Both are already marked as taken, so the loser does not become an unknown field.
            if (!member || &bare.Raw() > &member.Raw()) member = bare;
        }
    }
    // A strict null reaches the reader, which may clear a reference or an optional with it; a
    // loose null leaves the value alone.
    const bool isGiven = member && (_source.IsStrict() || !member.IsNull());
    // The last entry tells VisitWithDefault whether the field was given.
    _taken.push_back(isGiven ? &member.Raw() : nullptr);

    if (isGiven) return read(member, value);
    if (isRequired) _source.Fail(fmt::format("expected a member \"{}\"", name));
}

// Reads the fallback as if the content had held that text. Writing puts down the fallback too,
// whatever `value` refers to.
void Fields::VisitWithDefault(std::string_view name, void* value, detail::ReadFunction read,
                              std::string_view fallback) {
    if (_target) return Write(detail::AddMember(*_target, name), std::string(fallback));

    Visit(name, value, read, nullptr, false);
    if (_taken.back()) return;
    try {
        // The text is local, so a reader must not keep this node. It has no document and hence no
        // place of its own, which is why the catch adds the source's place and the field name.
        const Json text = fallback;
        read(Node(&text, nullptr, _source.Scope()), value);
    } catch (const ContentError& error) {
        _source.Fail(fmt::format("{}: {}", name, error.what()));
    }
}

// For reading only: a writing Fields has an empty source, which counts as strict, and would fail
// here. Members are matched by address. A bare value is refused when Describe listed no field to
// take it.
void Fields::Finish() const {
    if (!_source.IsStrict()) return;
    if (!_source.IsObject()) {
        if (_taken.empty()) _source.Fail("expected an object");
        return;
    }
    for (const auto& [name, member] : _source.Members()) {
        if (std::find(_taken.begin(), _taken.end(), &member.Raw()) == _taken.end()) member.Fail("unknown field");
    }
}

}  // namespace platform
