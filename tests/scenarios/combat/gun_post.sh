# The mounted machine gun.
. "$(dirname "$0")/../../support/encounter.sh"

cover=gun_post
index=3
setup='save player_data {"reviveKitAmount":1}'

# Held at the sky it runs dry, reloads and fires on; lifting the finger stops it. Then it is quit in mid-reload.
encounter Rifle "$(at enemies/post 22)" <<'END'
set playerCoverTime 1000
until tappable AimButtonView.aimTrigger
wait 0.5
expect characterState MachineGunIdle
expect bulletCount 60
expect-camera MachineGunCamera
press 720 510
wait 0.05
move 720 900
until var isReloading true 12
wait 0.1
expect characterState MachineGunIdle
until var isReloading false 3
expect characterState MachineGunFire
wait 0.5
release
wait 0.1
expect characterState MachineGunIdle
expect bulletCount <60
tap Medkit/Button
until var characterState Heal 1
until var characterState MachineGunIdle 2
tap ReloadButton.button
until var bulletCount 60 3
tap ReloadButton.button
wait 1
expect isReloading true
tap GameHudManager.pauseButton
wait 0.5
tap PausePage.backToMenuButton
advance-to MissionPage.playButton
expect isReloading false
expect reloadPercentage 0
tap MissionPage.playButton
fight
expect currentKillCount 1
END

# No grenade is thrown from a gun post: its button does not show there, not even for the frame in which he takes the
# cover before he mans the gun.
encounter Rifle "$(at enemies/post 22)" <<'END'
expect characterState Cover
until inactive Grenade/Button/View 0
until var characterState MachineGunIdle 1
until inactive Grenade/Button/View 0
until active Medkit/Button/View 0
END

# Once he mans the gun his own rifle stays put away: it is not in his hands as he falls there, as he gets up again, nor
# for the moments between the last kill and the result.
encounter Rifle "$(at enemies/post 22)" <<'END'
until var characterState MachineGunIdle 1
until inactive PrimarySlot 0
set playerHealth 1
fight exposed
until inactive PrimarySlot 0
until tappable RevivePanel.reviveRewardedButton
tap RevivePanel.reviveRewardedButton
until var characterState BackCover 3
until inactive PrimarySlot 0
until var characterState MachineGunIdle 3
fight
expect characterState Idle
until inactive PrimarySlot 0
END

# A rifle's reload that is running at the arrival does not cut the gun's belt short.
mission Rifle "$(step cover_low_right 7 "$(at enemies/post 18)"), $(step gun_post 29 "$(at encounters/fuel_dump 20), $(at enemies/post 27)")" <<'END'
set smgReloadDuration 6
fight head until characterState Running
tap ReloadButton.button
until var characterState MachineGunIdle
expect isReloading false
wait 4
expect bulletCount 60
shot gun_post.png
fight body until machineGunShootCount 6
wait 0.03
shot gun_post_firing.png
fight
expect currentKillCount 5
END

# Held at the sky, it fires at the gun's rate whatever the frame rate: 24 shots in the 3 s after it has spun up.
for frame in 1/30 1/144; do
    encounter Rifle "$(at enemies/post 22)" <<'END'
set playerCoverTime 1000
until tappable AimButtonView.aimTrigger
wait 0.5
press 720 510
wait 0.05
move 720 900
wait 3
expect bulletCount 35
wait 3
expect bulletCount 11
release
END
done

# A drag swings it as far, and a burst of 2 s climbs as far, whatever the frame rate.
views() {
    frame=$1 encounter Rifle "$(at enemies/post 22)" <<'END' | grep '^yaw' | tr -d ','
set playerCoverTime 1000
until tappable AimButtonView.aimTrigger
wait 0.5
camera-angles
press 720 1500
wait 0.1
move 820 1500
wait 0.1
move 920 1500
wait 0.5
camera-angles
release
press 720 510
wait 2
camera-angles
release
END
}
usual=$(views 1/60)
for frame in 1/30 1/144; do
    views $frame | paste - <(echo "$usual") | awk -v frame=$frame '
        { yaw = $2 - $6 }
        NR == 2 && (yaw > 0.1 || yaw < -0.1) { print "at " frame " the drag swung the gun " yaw " degrees more"; bad = 1 }
        NR == 3 { ours = $4 - first; theirs = $8 - firstUsual }
        NR == 2 { first = $4; firstUsual = $8 }
        NR == 3 && (ours > 1.25 * theirs || ours < 0.8 * theirs) { print "at " frame " a burst climbed " ours " degrees, not " theirs; bad = 1 }
        END { exit bad }' || fail "the gun moved otherwise at $frame"
done
