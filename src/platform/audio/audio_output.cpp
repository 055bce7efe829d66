/*
 * Follows the playing `AudioSource` components with OpenAL sources. `Start` only notes a voice.
 * Once a frame `Update` uploads the clips that the workshop has finished, drops voices that are
 * over, and begins or adjusts the rest. A voice has channel 0 while it waits for its clip or for a
 * free channel. Without a device `_device` is null, and `Start` and `Run` do nothing more than say
 * so once.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_workshop.h"
#include "platform/audio/synth/signal_buffer.h"
#include "platform/services/app_state.h"

namespace platform {
namespace {

constexpr int MostChannels = 96;
/// Leaves the limiter idle until several loud sounds meet.
constexpr float MasterGain = 0.85F;
/// Longer sounds, which are music and ambience, take too much memory to be made before they are wanted.
constexpr float LongestPreparedSeconds = 8;

/// ALSA prints a screenful about every card that it fails to find, and OpenAL offers no way to stop it.
ALCdevice* OpenSpeakersQuietly() {
    // Whoever asks OpenAL for its log wants to read all this.
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    // Redirects stderr for the whole process while the device opens, so what other threads write
    // there in that time is lost too. The duplicate is what brings it back.
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* speakers = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return speakers;
}

}  // namespace

struct AudioOutput::Device {
    ~Device() {
        // Buffers need the context to be current, so they go before it is released. Orders that
        // never finished still hold 0, which OpenAL ignores.
        for (const auto& [order, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    bool Open(Target target) {
        // Clips are uploaded as stereo only, so all channels are requested as stereo sources and
        // none as mono.
        std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_STEREO_SOURCES, MostChannels,
                                       ALC_MONO_SOURCES,        0};
        // A loopback device has no hardware to take a format from, so it is given here and must
        // match what `Listen` reads: two floats a frame.
        if (target == Target::Loopback) {
            attributes.insert(attributes.end(), {ALC_FREQUENCY, synth::SampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        }
        attributes.push_back(0);
        handle = target == Target::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
        context = handle ? alcCreateContext(handle, attributes.data()) : nullptr;
        return context && alcMakeContextCurrent(context);
    }

    /// Orders the clip when it is first asked for; 0 until it is ready.
    ALuint Buffer(ClipWorkshop::Order order) {
        // A new entry starts at 0, and only its insertion places the order, so asking every frame
        // does not order the clip again.
        const auto [entry, isNew] = buffers.try_emplace(order);
        if (isNew) workshop.Add(order);
        return entry->second;
    }

    void UploadFinishedClips() {
        for (const auto& [order, samples] : workshop.TakeFinished()) {
            ALuint& buffer = buffers[order];
            alGenBuffers(1, &buffer);
            // OpenAL copies the samples, so they may go at the end of the loop.
            alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), synth::SampleRate);
        }
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::map<ClipWorkshop::Order, ALuint> buffers;
    ClipWorkshop workshop;
};

AudioOutput::AudioOutput(Target target) : _device(std::make_unique<Device>()) {
    // Used here so that the library is the older module and outlives the threads that read its recipes.
    const SoundLibrary& library = Use<SoundLibrary>();
    if (!_device->Open(target)) {
        _isSilenceUnsaid = true;
        _device.reset();
        return;
    }
    alListenerf(AL_GAIN, MasterGain);
    // Loopback prepares nothing ahead and does not pause in the background.
    if (target == Target::Loopback) return;
    _unprepared = library.Keys();
    Use<AppState>().OnBackground.Listen(this, [this] { alcDevicePauseSOFT(_device->handle); });
    Use<AppState>().OnForeground.Listen(this, [this] { alcDeviceResumeSOFT(_device->handle); });
}

AudioOutput::~AudioOutput() {
    // The sources must go before `_device` does, because OpenAL refuses to delete a buffer that a
    // source still uses.
    for (const Voice& voice : _voices) Release(voice);
}

void AudioOutput::Start(AudioSource& source) {
    if (!_device) return;
    const auto known = std::ranges::find_if(_voices, [&](const Voice& voice) { return voice.source == &source; });
    if (known == _voices.end()) return _voices.push_back({&source});
    // After a jump the old channel is thrown away, and the next `Update` begins a new one at the
    // source's position.
    Release(*known);
    known->channel = 0;
}

void AudioOutput::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    if (std::exchange(_isSilenceUnsaid, false)) fmt::print(stderr, "There is no audio device: the game runs silent\n");
    if (!_device) return;
    Update();
    if (!_unprepared.empty()) PrepareNextSound();
}

void AudioOutput::PrepareNextSound() {
    const Sound& sound = *FindSound(_unprepared.back());
    _unprepared.pop_back();
    // A long sound uses up its frame's turn without being ordered. Its clip is made when a voice
    // first wants it.
    if (sound.duration > LongestPreparedSeconds) return;
    for (int variant = 0; variant < sound.variants; ++variant) _device->Buffer({sound.recipe, variant});
}

// The order matters: a clip uploaded now can begin in this same frame, and channels freed by
// finished voices are there for new ones. A destroyed source leaves its voice with a null
// reference, which also ends it.
void AudioOutput::Update() {
    _device->UploadFinishedClips();
    std::erase_if(_voices, [](const Voice& voice) {
        const bool isOver = !voice.source || !voice.source->IsPlaying();
        if (isOver) Release(voice);
        return isOver;
    });
    for (Voice& voice : _voices) voice.channel ? Follow(voice) : Begin(voice);
}

void AudioOutput::Begin(Voice& voice) {
    const ClipWorkshop::Order order{voice.source->GetSound()->recipe, voice.source->Variant()};
    const ALuint buffer = _device->Buffer(order);
    // Asked again each frame until the clip is there, so a sound that someone waits for is put
    // ahead of prepared ones.
    if (!buffer) return _device->workshop.Hurry(order);

    // With every channel taken it stays 0, and the voice tries again next frame.
    alGenSources(1, &voice.channel);
    if (!voice.channel) return;
    alSourcei(voice.channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // A late voice joins where its source has got to: if the clip took half a second at normal
    // pitch, it begins half a second in.
    alSourcef(voice.channel, AL_SEC_OFFSET, voice.source->Position());
    // Volume, pitch and looping are set before playback, so the first samples already have them.
    Follow(voice);
    alSourcePlay(voice.channel);
}

// Does not pass the position on: a running channel keeps its own time, and a jump comes through
// `Start`. A volume of 1.5 is played as 1, and a negative pitch as 0.
void AudioOutput::Follow(const Voice& voice) {
    alSourcef(voice.channel, AL_GAIN, std::clamp(voice.source->volume, 0.0F, 1.0F));
    alSourcef(voice.channel, AL_PITCH, std::max(voice.source->pitch, 0.0F));
    alSourcei(voice.channel, AL_LOOPING, voice.source->loop);
}

// Leaves the channel number in the voice, so a caller that keeps the voice has to reset it to 0.
void AudioOutput::Release(const Voice& voice) {
    if (voice.channel) alDeleteSources(1, &voice.channel);
}

std::vector<float> AudioOutput::Listen(int frames) {
    // The first update orders the clips that are wanted, and the one after the wait uploads them
    // and starts their voices.
    Update();
    _device->workshop.WaitUntilIdle();
    Update();
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device->handle, samples.data(), frames);
    return samples;
}

}  // namespace platform
