/*
 * Checks sound by measuring samples, without anyone listening. Recipes are defined as JSON under a
 * key; a test then either plays them through a source and reads the mix back from a loopback
 * output, or has the synthesiser render a clip and measures that. Pitch is counted from zero
 * crossings and loudness taken from the highest sample. Without an output installed, sources still
 * keep their position, and that is tested too.
 */
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth/synthesiser.h"
#include "platform/core/time.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using synth::SampleRate;

class AudioTest : public WorldTest {
protected:
    AudioTest() { Define("tone", R"({"length": 1, "layers": [{"pitch": 440, "hold": 1}]})"); }

    static void Define(const std::string& key, std::string_view json) { Use<Content>().Provide("sounds/" + key, json); }
    AudioSource& Play(std::string_view key) {
        const auto json =
            fmt::format(R"({{"components": {{"AudioSource": {{"sound": "{}", "playOnEnable": true}}}}}})", key);
        return *Build(json)->Get<AudioSource>();
    }

    /// Of a steady tone in the left channel, by its upward zero crossings.
    static float Hertz(std::span<const float> samples, size_t channels = 2) {
        // Starts at the second frame, since each sample is compared with the one before it in the
        // same channel. In a quarter of a second 440 Hz gives 110 crossings, and one more or less
        // shifts the result by 4 Hz, which the tolerance of the callers has to cover.
        int crossings = 0;
        for (size_t i = channels; i < samples.size(); i += channels)
            crossings += samples[i - channels] < 0 && samples[i] >= 0;
        return static_cast<float>(crossings * SampleRate * channels) / static_cast<float>(samples.size());
    }
    // Needs at least one sample, as an empty range has no greatest or least element.
    static float Peak(std::span<const float> samples) {
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }
};

TEST_F(AudioTest, PitchVolumeAndStoppingAreHeard) {
    AudioOutput& output = Install<AudioOutput>(AudioOutput::Target::Loopback);
    ASSERT_TRUE(output.HasDevice());
    AudioSource& source = Play("tone");
    const std::vector<float> plain = output.Listen(SampleRate / 4);
    EXPECT_NEAR(Hertz(plain), 440, 10);

    source.pitch = 0.5F;
    source.volume = 0.5F;
    // This stretch is thrown away, so that the change of pitch and volume is over before the
    // measuring begins. The same is done after the source is destroyed.
    output.Listen(SampleRate / 10);
    const std::vector<float> slowed = output.Listen(SampleRate / 4);
    EXPECT_NEAR(Hertz(slowed), 220, 10);
    EXPECT_NEAR(Peak(slowed), Peak(plain) / 2, 0.05);

    source.GetObject().Destroy();
    RunFrames();
    output.Listen(SampleRate / 10);
    EXPECT_LT(Peak(output.Listen(SampleRate / 10)), 0.001);
}

TEST_F(AudioTest, TheMixNeverClips) {
    AudioOutput& output = Install<AudioOutput>(AudioOutput::Target::Loopback);
    for (int i = 0; i < 12; ++i) Play(i % 2 ? "explosion" : "shoot_sniper_1");
    const float peak = Peak(output.Listen(SampleRate));
    // The lower bound matters as much as the upper: a mix could also stay below 1 by being far too
    // quiet.
    EXPECT_GT(peak, 0.7);
    EXPECT_LE(peak, 1);
}

TEST_F(AudioTest, WithoutADeviceASourceRunsOnRealTimeAtItsPitch) {
    // With the scale at 0 game time stands still, so all progress below comes from real time.
    // After 1.5 s the plain tone of 1 s is over, the slow one is at 1.5 * 0.5 = 0.75, and the
    // looped one is half way through its second round.
    Time::SetScale(0);
    AudioSource &plain = Play("tone"), &slow = Play("tone"), &looped = Play("tone");
    slow.pitch = 0.5F;
    looped.loop = true;
    RunSeconds(1.5F);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_NEAR(slow.Position(), 0.75, 0.02);
    EXPECT_NEAR(looped.Position(), 0.5, 0.02);
}

TEST_F(AudioTest, AScorePlaysItsInstrumentAtTheWrittenPitchesAndTimes) {
    Define("organ", R"({"layers": [{"sustain": true, "decay": 0.01}]})");
    // At tempo 60 a beat lasts one second. A3 fills beat 0, four rests of a quarter fill beat 1
    // and so complete the bar of two, and Eb5 starts on beat 2.
    Define("tune", R"({"tempo": 60, "beatsPerBar": 2, "phrases": {"rest": "-:1/4"},
                       "layers": [{"use": "organ", "notes": "A3:1 $rest*4 | Eb5:1"}]})");
    const synth::Stereo clip = synth::Synthesise(*FindSound("tune")->recipe, 0);
    const auto middleOfBeat = [&](int beat) {
        // Takes the half second from a quarter to three quarters of the beat, so that the start
        // and end of a note do not disturb the count.
        return std::span(clip.left).subspan(beat * SampleRate + SampleRate / 4, SampleRate / 2);
    };
    EXPECT_NEAR(Hertz(middleOfBeat(0), 1), 220, 3);
    EXPECT_LT(Peak(middleOfBeat(1)), 0.001);
    EXPECT_NEAR(Hertz(middleOfBeat(2), 1), 622, 3);
    EXPECT_NEAR(FindSound("tune")->duration, 2.91, 0.01);
}

TEST_F(AudioTest, ALoopKeepsItsLevelAcrossTheSeam) {
    // A tone that fits the loop a whole number of times meets itself in step; one a half cycle off, out of step.
    const char* layers[] = {R"({"wave": "Noise", "steady": true, "attack": 0.3})",
                            R"({"pitch": 220, "steady": true, "attack": 0.3})",
                            R"({"pitch": 220.5, "steady": true, "attack": 0.3})",
                            R"({"wave": "Saw", "pitch": 97.3, "lowpass": 520, "steady": true, "attack": 0.3})"};
    for (const char* const& layer : layers) {
        // The index comes from the address of the element, so the loop variable has to stay a
        // reference; a copy would not lie in the array.
        const std::string key = fmt::format("drone{}", &layer - layers);
        Define(key, fmt::format(R"({{"loop": true, "length": 1, "layers": [{}]}})", layer));
        const synth::Stereo clip = synth::Synthesise(*FindSound(key)->recipe, 0);
        std::array<float, 20> power{};
        for (size_t i = 0; i < clip.Frames(); ++i)
            power[i * power.size() / clip.Frames()] += clip.left[i] * clip.left[i];
        EXPECT_GT(std::ranges::min(power) / std::ranges::max(power), 0.8) << layer;
    }
}

TEST_F(AudioTest, BadRecipesAreNamedWithTheirFault) {
    // The first case depends on the key "bad" under which all of them are defined. In the fifth,
    // C4 has no length and takes one beat, so the fault lies at beat 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"use": "bad"}]})", "uses itself"},
        {R"({"layers": [{"use": "absent"}]})", "no sound \"absent\""},
        {R"({"layers": [{"use": "tone", "decay": 1}]})", "decay"},
        {R"({"layers": [{"lowpass": [900, 0]}]})", "lowpass"},
        {R"({"layers": [{"notes": "C4 H4"}]})", "\"H4\" at beat 1"},
        {R"({"layers": [{"notes": "C4:3 |"}]})", "a whole bar"},
        {R"({"phrases": {"a": "$a"}, "layers": [{"notes": "$a"}]})", "contain itself"},
        {R"({"loop": true, "layers": [{}]})", "length"}};
    for (const auto& [json, fault] : cases) {
        Define("bad", json);
        EXPECT_THAT([] { FindSound("bad"); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                  testing::HasSubstr("sounds/bad"), testing::HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace platform
