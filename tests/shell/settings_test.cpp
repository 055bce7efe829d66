/*
 * Opens the pause page and taps its vibration switch, counting pulses in place of real vibration.
 * The constructor installs the store and builds the main canvas before a page is opened, and each
 * change is given half a second to finish.
 */
#include "platform/services/haptics.h"
#include "platform/services/local/sqlite_store.h"
#include "platform/services/local/temporary_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "shell/ui/settings/pause_page.h"
#include "tests/support/world_test.h"

namespace game::ui {

namespace {

struct CountingHaptics final : Haptics {
    void Pulse(HapticPreset) override { ++pulses; }
    int pulses = 0;
};

// A switch saves at once, so the world has a store; the folder is the first base so that it outlives the world.
class SettingsTest : private TemporaryFolder, public WorldTest {
protected:
    SettingsTest() {
        Install<KeyValueStore, SqliteStore>(Path() / "save.db");
        Build(R"({"name": "Canvas", "tag": "MainCanvas", "components": {"Canvas": {}}})");
    }

    // Returns the page only after its opening has run, so that a pulse caused by opening would
    // already be counted.
    Ref<PausePage> Open() {
        const Ref<PausePage> page = PanelManager::Get<PausePage>();
        page->Show();
        RunSeconds(0.5F);
        return page;
    }

    CountingHaptics& haptics = Install<Haptics, CountingHaptics>();
};

TEST_F(SettingsTest, OnlyATapThatTurnsVibrationOnBuzzes) {
    auto& isVibrationOn = Shared<BoolVariable>("isVibrationOn");
    isVibrationOn.Set(false);
    Open()->Hide();
    RunSeconds(0.5F);
    // The setting changes while the page is closed. On reopening, the switch has to move from off
    // to on, and that must not pass for a tap.
    isVibrationOn.Set(true);
    const Ref<PausePage> page = Open();
    EXPECT_EQ(haptics.pulses, 0);

    Button& toggle = *page->GetObject().Find("VibrationsToggle")->Get<Button>();
    // The first tap turns vibration off and stays still; the second turns it on and gives the only
    // pulse.
    toggle.onClick.Raise();
    RunSeconds(0.5F);
    EXPECT_FALSE(isVibrationOn.Get());
    EXPECT_EQ(haptics.pulses, 0);
    toggle.onClick.Raise();
    RunSeconds(0.5F);
    EXPECT_TRUE(isVibrationOn.Get());
    EXPECT_EQ(haptics.pulses, 1);
}

}  // namespace

}  // namespace game::ui
