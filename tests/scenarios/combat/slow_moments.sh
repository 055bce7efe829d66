# Bullet time, the kill camera and the slow motion of a kill.
. "$(dirname "$0")/../../support/encounter.sh"

open_field='{"cover":"enemies/cover_open"}'

# Only the level's last kill plays in bullet time, and then no slow motion of its own; a pause in the slow motion of an
# earlier one holds.
encounter Sniper "$(at enemies/post 26), "'{ "template": "enemies/post", "position": [-4, 0, 22] }' <<'END'
fight head until currentKillCount 1
expect isBulletTime false
wait 0.15
expect-time-scale 0.2 0.4
tap GameHudManager.pauseButton
wait 3
expect-time-scale 0 0
tap PausePage.resumeButton
wait 0.3
expect-time-scale 1 1
fight head until isBulletTime true
wait 0.3
expect-camera BulletTimeCamera
expect-time-scale 0.005 0.015
shot bullet_time_muzzle.png
wait 0.55
shot bullet_time_flight.png
wait 0.5
shot bullet_time_wake.png
wait 0.55
shot bullet_time_arrival.png
expect currentKillCount 1
until var currentKillCount 2 1
wait 0.3
expect-time-scale 1 1
expect-camera BulletTimeEndCamera
shot kill_camera.png
until page ResultPanel
expect-time-scale 1 1
END

# A pause that comes with the last shot holds, and the bullet then goes on slowly, from the first frame after it,
# with the HUD still out of the picture.
encounter Sniper "$(at enemies/spawner 24 "$open_field")" <<'END'
fight head until isBulletTime true
wait 0.3
pause
wait 5
expect-time-scale 0 0
expect currentKillCount 0
tap PausePage.resumeButton
wait 0.5
expect isBulletTime true
expect-time-scale 0.005 0.015
expect-camera BulletTimeCamera
until hidden GameHudManager 0.1
until var currentKillCount 1 3
END

# Leaving in the middle of it takes neither the flag nor the time scale along.
encounter Rifle "$(at enemies/spawner 18 "$open_field")" <<'END'
fight head until isBulletTime true
release
wait 0.4
shot bullet_time_rifle.png
pause
wait 0.5
tap PausePage.backToMenuButton
advance-to MissionPage.playButton
expect isBulletTime false
expect-time-scale 1 1
END

# One bullet through two men finishes the level too.
encounter Sniper "$(at enemies/spawner 24 "$open_field"), $(at enemies/spawner 24.9 "$open_field")" <<'END'
offer-bullets Explosive
until tappable SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.tapToContinueButton
fight body until isBulletTime true
expect currentKillCount 0
until var currentKillCount 2 3
END

# A rifle's bullet stops in the first of them, against the prediction: the view comes back and the fight goes on.
encounter Rifle "$(at enemies/spawner 18 "$open_field"), $(at enemies/spawner 18.9 "$open_field")" <<'END'
offer-bullets Explosive
until tappable SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.tapToContinueButton
fight body until isBulletTime true
release
until var currentKillCount 1 3
until var characterState Cover 3
expect-camera AimCamera
expect currentKillCount 1
fight
expect currentKillCount 2
END

setup='remote B_SLOW_MOTION_KILL_ENABLED false' encounter Sniper "$(at enemies/post 26), $(at enemies/post 40)" <<'END'
fight head until currentKillCount 1
wait 0.15
expect-time-scale 1 1
END
