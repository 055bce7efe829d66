/*
 * Draws bands that face the viewer, as chains of Beam quads. WorldLine passes on its points and
 * Trail the path recorded in its marks; both end in RibbonStyle::Append. Trail's Advance keeps the
 * marks, newest first and with falling times, and its AppendQuads cuts them into evenly spaced
 * points without changing them.
 */
#include "platform/particles/ribbons.h"

#include "platform/core/time.h"

namespace platform {
namespace {

/// A trail is cut into this many pieces, each of one colour.
constexpr int TrailPieces = 14;
// How often a jittered trail takes a new shape.
constexpr double CracklesPerSecond = 24;

}  // namespace

REGISTER_COMPONENT(WorldLine);
REGISTER_COMPONENT(Trail);

void RibbonStyle::Describe(Fields& fields) {
    fields.Add("width", width);
    fields.Add("endWidth", endWidth);
    fields.Add("minPixels", minPixels);
    fields.Add("glow", glow);
    fields.Add("colors", colors);
}

void RibbonStyle::Append(std::span<const Vec3> points, const EffectViewer& viewer,
                         std::vector<EffectQuad>& quads) const {
    // Fewer than two points make no piece, and `last` would be 0 or wrap around, though it is used
    // as a divisor.
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto side = [&](std::size_t i) {
        // The direction at a joint spans both neighbours, and the ends use the one they have.
        // Quads on either side of a joint get the same edge, so no gap opens at a bend.
        const Vec3 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        const float wide =
            std::max(width * Mix(1, endWidth, static_cast<float>(i) / last), minPixels * viewer.PixelSizeAt(points[i]));
        return Normalized(Cross(Normalized(along), viewer.DirectionTo(points[i]))) * (wide / 2);
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Vec3 from = side(i), to = side(i + 1);
        quads.push_back({{points[i] - from, points[i] + from, points[i + 1] + to, points[i + 1] - to},
                         EffectLook::Beam,
                         SampleGradient(colors, (i + 0.5F) / last),
                         glow});
    }
}

void WorldLine::Describe(Fields& fields) {
    fields.Add("points", points);
    fields.Add("worldSpace", worldSpace);
    style.Describe(fields);
}

void WorldLine::AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const {
    // A copy, so that the authored points stay in the object's space.
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) point = GetObject().TransformPoint(point);
    }
    style.Append(placed, viewer, quads);
}

void Trail::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("maxLength", maxLength);
    fields.Add("jitter", jitter);
    style.Describe(fields);
}

void Trail::OnEnable() {
    VisualEffect::OnEnable();
    // Starting from one fresh mark keeps the trail from stretching back to where the object was
    // last enabled.
    _marks = {{GetObject().Position(), Time::PreciseNow()}};
}

void Trail::Advance() {
    const double now = Time::PreciseNow();
    // No mark is added while game time stands still, as marks with equal times would pile up.
    if (Time::Delta() > 0) _marks.push_front({GetObject().Position(), now});
    // The oldest mark slides towards the next, so that the tail shortens evenly.
    const double oldest = now - time;
    while (_marks.size() > 1 && _marks[_marks.size() - 2].time <= oldest) _marks.pop_back();
    if (_marks.size() < 2 || _marks.back().time >= oldest) return;
    // The tail is older than `oldest` and the next mark is newer, so the divisor is above 0. With
    // `oldest` 9.8 and marks at 9.78 and 9.82, the tail moves halfway.
    Mark& tail = _marks.back();
    const Mark& next = _marks[_marks.size() - 2];
    tail = {Mix(tail.position, next.position, static_cast<float>((oldest - tail.time) / (next.time - tail.time))),
            oldest};
}

void Trail::AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const {
    const auto gap = [&](std::size_t i) { return Distance(_marks[i].position, _marks[i + 1].position); };
    float length = 0;
    for (std::size_t i = 0; i + 1 < _marks.size(); ++i) length += gap(i);
    // Also leaves when there are fewer than two marks, so `mark + 1` below always exists.
    if (length <= 0) return;

    // The seed changes only with each crackle, so the shape holds still between them, whatever the
    // frame rate.
    Random random(GetObject().Id() + static_cast<std::uint64_t>(Time::PreciseNow() * CracklesPerSecond));
    std::array<Vec3, TrailPieces + 1> points;
    std::size_t mark = 0;
    float passed = 0;
    for (int i = 0; i <= TrailPieces; ++i) {
        // Spaces the points evenly from the object backwards: a 28 m path with maxLength 14 gets
        // one every metre. As `wanted` only grows, `mark` never has to go back.
        const float wanted = std::min(length, maxLength) * i / TrailPieces;
        while (mark + 2 < _marks.size() && passed + gap(mark) < wanted) passed += gap(mark++);
        points[i] = Lerp(_marks[mark].position, _marks[mark + 1].position, InverseLerp(0, gap(mark), wanted - passed));
        // The ends stay put, so the trail remains attached to its object.
        if (i > 0 && i < TrailPieces) points[i] += random.InsideUnitSphere() * jitter;
    }
    style.Append(points, viewer, quads);
}

}  // namespace platform
