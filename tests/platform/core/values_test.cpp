/*
 * Pins down the edge cases of the basic values: rounding and rotations, seeded random draws, dates
 * as text, and records read from JSON. Out of range input is either clamped or refused, and the
 * expected values show which applies where.
 */
#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

TEST(Maths, RoundsHalvesToEvenAndTurnsLeftHanded) {
    EXPECT_EQ((std::vector{RoundToInt(0.5F), RoundToInt(1.5F), RoundToInt(2.5F), RoundToInt(1e20F), RoundToInt(NAN)}),
              (std::vector{0, 2, 2, INT32_MAX, 0}));
    // 350 must not come back as -10. At a pitch of 90 yaw and roll turn about the same axis, so
    // the split between them has to be settled in favour of yaw.
    for (const Vec3 angles : {Vec3(20, 130, 300), Vec3(350, 0, 0), Vec3(90, 40, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.1F) << ToJson(angles);
    }
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01F);
    // Opposite vectors have no cross product to serve as an axis, so some perpendicular one must
    // be chosen.
    EXPECT_LT(Distance(FromToRotation(WorldUp, -WorldUp) * WorldUp, -WorldUp), 1e-4F);
}

TEST(Random, WholeDrawsExcludeTheMaximumAndRepeatBySeed) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = first.Range(-1, 2);
        // Both generators must draw exactly once per round, or their sequences would drift apart.
        EXPECT_EQ(draw, second.Range(-1, 2));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(DateTime, ReadsAndWritesIso8601) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-05T12:00:00Z", "2026-01-05T12:00:00Z"},
        {"2026-01-05T00:30:00.1234567+02:00", "2026-01-04T22:30:00.123Z"},
        {"0001-01-01T00:00:00+05:00", "0001-01-01T00:00:00Z"},
        {"2026-02-30T12:00:00", "refused"},
        {"2026-01-05T12:00", "refused"},
        {"2026-01-05T12:00:00x", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = DateTime::Parse(text);
        EXPECT_EQ(parsed ? parsed->ToUtc().ToString() : "refused", expected);
    }
    const DateTime local = DateTime::FromUnixMilliseconds(1'767'614'400'250, false);
    EXPECT_EQ(DateTime::Parse(local.ToString()), local);
    EXPECT_EQ(local.ToUtc().Date().ToString(), "2026-01-05T00:00:00Z");
    EXPECT_EQ(local.ToUtc().AddDays(1e30).ToString(), "9999-12-31T23:59:59.999Z");
}

enum class Mood { Calm, Alarmed };

struct Record {
    void Describe(Fields& fields) {
        fields.Add("count", count);
        fields.Add("ratio", ratio);
        fields.Add("mood", mood);
        fields.Add("rows", rows);
    }
    int count = 7;
    float ratio = 0.3F;
    Mood mood = Mood::Calm;
    std::vector<Record> rows;
};

TEST(Records, ReadLenientlyButNeverHalfway) {
    // Null and missing fields keep their defaults, names of enum values match in any case, and
    // unknown keys are skipped.
    EXPECT_EQ(ToJson(*FromJson<Record>(R"({"count": null, "mood": "alarmed", "new": 1, "rows": [{"count": 2}]})")),
              R"({"count":7,"ratio":0.3,"mood":1,"rows":[{"count":2,"ratio":0.3,"mood":0,"rows":[]}]})");
    // One bad value refuses the whole record, even inside a row. The last text nests 100,000
    // lists, which must be refused without exhausting the stack.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "7", "[]", "{", R"({"count": "1"})", R"({"count": 1e10})", R"({"ratio": 1e300})",
             R"({"mood": 9})", R"({"rows": [null]})", std::string(100'000, '[')}) {
        EXPECT_FALSE(FromJson<Record>(text)) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace platform
