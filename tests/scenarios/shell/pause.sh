# The pause holds a level still, and leaving from it counts as a failure once, even on a double tap.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"currentMissionIndex":1}'
save store_save_data '{"hasNoAds":true}'
remote_config '{"B_UPGRADE_SUGGESTION_ENABLED":false}'

play <<'END'
until hidden LoadingPanel
tap MissionPage.playButton
until var isPlaying true
until tappable GameHudManager.pauseButton
until hidden CurrencyView 0
tap GameHudManager.pauseButton
until page PausePage
expect-text Paused
expect characterState Running
wait 20
expect characterState Running
tap PausePage.resumeButton
until var characterState Cover 20

tap GameHudManager.pauseButton
until page PausePage
press 400 1030
release
press 400 1030
release
expect isPlaying false
until page MissionPage
until hidden LoadingPanel
expect currentMissionIndex 1
END
expect_events 1 '.event == "level_started" and .level == 2'
expect_events 1 '.event == "level_failed" and .reason == "Quit" and .progress == 0'

# A tap on the dimmed ground beside the panel closes what is on top: the language list first, then the settings; in a
# level it resumes the fight.
play <<'END'
until hidden LoadingPanel
tap MissionPage.settingsButton
until page PausePage
tap PausePage.languagePanelButton
until page LanguagePanel
press 270 40
release
until hidden LanguagePanel 1
expect-text Settings
press 270 40
release
until hidden PausePage 1
tap MissionPage.playButton
until var isPlaying true
until tappable GameHudManager.pauseButton
tap GameHudManager.pauseButton
until page PausePage
expect-time-scale 0 0
press 270 40
release
until hidden PausePage 1
expect-time-scale 1 1
until var characterState Cover 20
END
