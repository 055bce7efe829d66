# Settings, the language and the cheats' gifts outlive a killed process; the language reaches every text on screen.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"currentMissionIndex":3}'
save store_save_data '{"hasNoAds":true}'
open_settings='until hidden LoadingPanel
tap MissionPage.settingsButton
until page PausePage'

play <<END
$open_settings
tap SettingsView.musicToggle
tap SettingsView.vibrationsToggle
tap SettingsView.powerSaveToggle
kill
END
expect_saved settings_data '[.isMusicOn, .isSoundOn, .isVibrationOn, .isPowerSaveModeOn]' '[false,true,false,true]'
expect_events 1 '.event == "design" and .name == "Panel_Open:settings"'

for language in French German Spanish English; do
    switched=$(play <<END
expect isMusicOn false
$open_settings
tap PausePage.languagePanelButton
until page LanguagePanel
tap LanguageParent/$language
expect-fits
tap LanguagePanel.resumeButton
until hidden LanguagePanel
expect-fits
texts
kill
END
    )
    restarted=$(play <<<"$open_settings"$'\ntexts')
    expect_equal "the texts after changing to $language" "$switched" "$restarted"
    [ "$switched" != "${previous:-}" ] || fail "$language changed nothing"
    previous=$switched
done

# The cheats' gifts are on disk at once.
play <<END
$open_settings
$(printf 'tap Signature\n%.0s' {1..10})
until page DeveloperPage 1
tap DeveloperPage.creditButton
tap DeveloperPage.goldButton
wait 0.5
kill
END
expect_saved player_data '[.money, .gold]' '[100000,10000]'

# Opened from the settings, the cheats' Next weapon plays its page in front of the settings too: nothing beneath can
# be tapped meanwhile.
covered=$(play <<END | grep '^\['
$open_settings
$(printf 'tap Signature\n%.0s' {1..10})
until page DeveloperPage 1
tap DeveloperPage.nextWeaponRewardButton
until page WeaponUnlockPage 1
wait 0.5
buttons
END
)
expect_equal "what can be tapped beside the unlock page" "$covered" '[]'

# Declining in the privacy dialog stops the log.
play <<END
$open_settings
tap SettingsView.privacyPolicyButton
until tappable DeclineButton
tap DeclineButton
wait 0.5
END
logged=$(events true)
play <<<"$open_settings"
expect_equal "the log after declining" "$(events true)" "$logged"

# So are the cheats' weapons and moves through the campaign.
fresh_data
save progression_data '{"currentMissionIndex":3}'
save store_save_data '{"hasNoAds":true}'
play <<END
$open_settings
$(printf 'tap Signature\n%.0s' {1..10})
until page DeveloperPage 1
tap DeveloperPage.unlockWeaponsButton
tap DeveloperPage.nextChapterButton
wait 0.5
kill
END
expect_saved progression_data .currentMissionIndex 13
expect_equal "the weapons unlocked" "$(saved weapon_data '.unlockedWeaponKeys | length')" \
    "$("$build/playtest" - <<<'get weaponModels' | jq length)"
