# Leaving a mission in any state, or restarting it, leaves the next one playable.
. "$(dirname "$0")/../../support/skirmish.sh"

quit='release
tap GameHudManager.pauseButton
until page PausePage
tap PausePage.backToMenuButton'
die='fight head until characterState Cover
set playerHealth 0
until page RevivePanel
until tappable RevivePanel.skipButton'
give_up='tap RevivePanel.skipButton
until page MissionFailPanel'

play <<END
$(skirmish Sniper)
$deploy
fight head until characterState Running
wait 0.5
$quit
$deploy
fight head until characterState Cover
$quit
$deploy
fight head until sniperShootCount 1
expect characterState Aim
$quit
$deploy
fight head until characterState BackCover
$quit
$deploy
fight head until characterState Cover
tap ReloadButton
$quit
$deploy
$die
tap RevivePanel.reviveRewardedButton
until var characterState Heal
$quit
$deploy
$die
$give_up
tap MissionFailPanel.backToMenuButton
$deploy
$die
$give_up
tap MissionFailPanel.restartButton
until var characterState Running
expect playerHealth >140
fight head
expect currentMissionIndex 2
END
