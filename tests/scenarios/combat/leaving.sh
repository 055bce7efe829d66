# Leaving a mission in any state, or restarting it, leaves the next one playable.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"currentMissionIndex":4,"completedMissionCount":4}'
remote_config '{"B_IS_ENABLED":false}'

start='until tappable MissionPage.playButton
tap MissionPage.playButton'
quit='release
tap GameHudManager.pauseButton
until page PausePage
tap PausePage.backToMenuButton'
die='fight head until characterState Cover
set playerHealth 0
until tappable RevivePanel.skipButton'
give_up='tap RevivePanel.skipButton
until page MissionFailPanel'

play <<END
$start
fight head until characterState Running
wait 0.5
$quit
$start
fight head until characterState Cover
$quit
$start
fight head until bulletCount 4
expect characterState Aim
$quit
$start
fight head until characterState BackCover
$quit
$start
fight head until characterState Cover
tap ReloadButton
$quit
$start
$die
tap RevivePanel.reviveRewardedButton
until var characterState Heal
$quit
$start
$die
$give_up
tap MissionFailPanel.backToMenuButton
$start
$die
$give_up
tap MissionFailPanel.restartButton
until var characterState Running
expect playerHealth 150
expect alarm false
fight head
expect currentMissionIndex 5
END
