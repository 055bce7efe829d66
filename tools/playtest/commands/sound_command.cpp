/*
 * Writes a synthesised sound to a file for listening outside the game, and reports which sounds
 * the running game is playing. The first needs only the sound's recipe; the second looks at the
 * live sound controllers.
 */
#include <fstream>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound.h"
#include "platform/audio/synth/synthesiser.h"
#include "platform/scene/scenes.h"
#include "shell/audio/sound_controller.h"
#include "tools/playtest/command.h"

namespace playtest {

// Raw samples, for `sox -t f32 -c 2 -r 44100`.
PLAYTEST_PREPARATION("sound", "KEY FILE [VARIANT]") {
    const Sound* sound = FindSound(arguments.Word());
    if (!sound) Fail("there is no such sound");
    std::ofstream file(arguments.Word(), std::ios::binary);
    const synth::Stereo clip = synth::Synthesise(*sound->recipe, arguments.IsEmpty() ? 0 : arguments.Integer());
    for (size_t i = 0; i < clip.Frames(); ++i) {
        // Left and right alternate frame by frame, with the sound's own volume already applied.
        const float frame[] = {clip.left[i] * sound->volume, clip.right[i] * sound->volume};
        file.write(reinterpret_cast<const char*>(frame), sizeof frame);
    }
    // Flushing here brings out errors that buffering would hide until the file closes; a file that
    // never opened fails here as well.
    if (!file.flush()) Fail("cannot write the file");
}

// What the sound manager is playing and not fading out, oldest first.
PLAYTEST_COMMAND("sounds", "") {
    std::vector<std::string> keys;
    for (const game::audio::SoundController* sound : FindComponents<game::audio::SoundController>()) {
        if (!sound->IsStopping() && sound->source && sound->source->IsPlaying()) keys.push_back(sound->Key());
    }
    ReportList(keys);
}

}  // namespace playtest
