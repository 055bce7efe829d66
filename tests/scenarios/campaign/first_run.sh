# From an empty data folder to the menu through the pointer alone, with the training and without it.
. "$(dirname "$0")/../../support/scenario.sh"

training=$(play <<'END'
until page TutorialPage
wait 3
expect-text March 1944
expect-text Training camp
until var characterState Cover
wait 3
expect-text Drag to aim
until hidden AimButtonView 0
fight head until currentWeaponType Sniper
until var characterState Cover
wait 0.5
expect-text Hold to use the scope
fight head until characterState MachineGunIdle
wait 0.5
expect-text Hold to shoot
texts
fight
until page TutorialPage
wait 4
expect-text Normandy landing
expect currentMissionIndex 0
until hidden TutorialInfoView 0
until tappable GameHudManager.pauseButton
fight
advance-to MissionPage.playButton
expect currentMissionIndex 1
END
)
# At the gun post letting go does not duck: it leaves him exposed.
case "$training" in *"take cover"*) fail "the gun post's lesson says to let go and take cover" ;; esac

fresh_data
remote_config '{"B_NEW_TUTORIAL_ENABLED":false}'
play <<'END'
until var characterState Cover 10
wait 0.1
expect-text Drag to aim
fight head until characterState Aim
release
until var characterState Cover
wait 0.5
expect-text Hold to shoot
fight
advance-to MissionPage.playButton
expect currentMissionIndex 1
END

# A lesson that has no enemy to be found does not hold the aim button back.
edit_saved progression_data '.currentMissionIndex = 0'
play <<'END'
mission { "template": "levels/parts/level", "children": [ { "template": "tutorials/fire_on_aim" } ], "with": { "start": [0, 0, -3], "steps": [ { "template": "levels/parts/step", "children": [ { "template": "levels/parts/cover_low_right", "position": [0, 0, 6] } ] }, { "template": "levels/parts/step", "children": [ { "template": "levels/parts/cover_low_right", "position": [0, 0, 28], "children": [ { "template": "enemies/spawner", "position": [0, 0, 12] } ] } ] } ] } }
fight
expect currentMissionIndex 1
END

# Without the training, the fifth mission teaches the sniper rifle.
edit_saved progression_data '.currentMissionIndex = 4'
play <<'END'
advance-to MissionPage.playButton
tap MissionPage.playButton
fight head until characterState Cover
wait 0.1
expect-text HOLD
fight
expect currentMissionIndex 5
END

# Dying in the training does not finish it: a restart plays it again, and leaving it leads on to the first mission.
fresh_data
play <<'END'
fight head until currentKillCount 1
set playerHealth 0
advance-to MissionFailPanel.restartButton
tap MissionFailPanel.restartButton
until page TutorialPage
wait 3
expect-text Training camp
fight head until currentWeaponType Sniper
set playerHealth 0
advance-to MissionFailPanel.backToMenuButton
tap MissionFailPanel.backToMenuButton
advance-to MissionPage.playButton
tap MissionPage.playButton
fight
expect currentMissionIndex 1
END

# The card types its lines as fast at any frame rate: with this seed the second is whole 2.6 s after the card comes.
for frame in 1/30 1/144; do
    fresh_data
    play --seed 1 --frame-seconds $frame <<'END'
until page TutorialPage
wait 2.7
expect-text Training camp
END
done
