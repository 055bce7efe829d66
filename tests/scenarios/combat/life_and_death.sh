. "$(dirname "$0")/../../support/skirmish.sh"

# A minute under fire costs nothing while he keeps down. Staying up kills him; a video brings him back, and the mission
# can still be won.
play <<END
$(skirmish Rifle)
$deploy
fight body until rifleShootCount 2
release
until var characterState Cover
expect alarm true
tap ReloadButton
expect isReloading true
until var isReloading false 3
set playerHealth 20
wait 60
expect playerHealth 20
expect-fits

fight exposed
expect characterState Dead
until page RevivePanel
until tappable RevivePanel.reviveRewardedButton
tap RevivePanel.reviveRewardedButton
until var characterState Heal 5
until var characterState Cover 3
expect playerHealth >140
fight head
expect currentMissionIndex 2
END
