#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/module.h"

namespace platform {

class AudioSource;

/// Makes the playing sources heard, through a limiter so that the mix never clips. It only follows the sources and
/// never changes them. Without this module, or without a device, the game runs the same in silence.
///
/// A source whose clip is still being synthesised joins in when that is done. Sound pauses in the background.
class AudioOutput final : public Module {
public:
    enum class Target {
        /// Also prepares the short sounds ahead of their first use.
        Speakers,
        /// Heard only through Listen.
        Loopback,
    };

    explicit AudioOutput(Target target);
    ~AudioOutput() override;

    bool HasDevice() const { return _device != nullptr; }
    /// The source has begun to play, or has jumped to another position.
    void Start(AudioSource& source);
    void Run(Phase phase) override;

    /// Loopback only: waits for the clips that are wanted, then mixes that many frames, left and right in turn.
    std::vector<float> Listen(int frames);

private:
    struct Device;
    struct Voice {
        Ref<AudioSource> source;
        /// OpenAL's source; 0 until it sounds.
        unsigned channel = 0;
    };

    void PrepareNextSound();
    void Update();
    void Begin(Voice& voice);
    static void Follow(const Voice& voice);
    static void Release(const Voice& voice);

    std::unique_ptr<Device> _device;
    std::vector<Voice> _voices;
    std::vector<std::string> _unprepared;
    /// Said at the first frame, so that a game that cannot start does not claim to run silent.
    bool _isSilenceUnsaid = false;
};

}  // namespace platform
