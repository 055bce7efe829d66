# Grenades and medkits.
. "$(dirname "$0")/../../support/encounter.sh"

index=3
setup='save player_data {"grenadeAmount":2,"reviveKitAmount":1}'
two_steps="$(step cover_low_right 7 "$(at enemies/post 18)"), $(step cover_high_right 31 "$(at enemies/post 18)")"

# Nothing is spent without a target. The throw kills, and what is left is saved.
encounter Rifle "$(at enemies/post 20), $(at enemies/post 22)" <<'END'
wait 1
press 300 1500
move 700 1500
wait 0.1
move 1150 1500
wait 0.1
release
tap Grenade/Button
wait 0.2
expect-text No enemy in sight
expect grenadeAmount 2
press 1150 1500
move 700 1500
wait 0.1
move 300 1500
wait 0.1
release
wait 1.5
tap Grenade/Button
expect characterState Grenade
wait 0.85
shot grenade_flight.png
until var currentKillCount 2 2
wait 0.3
shot grenade_blast.png
END
expect_saved player_data .grenadeAmount 1

# A throw that a death cuts off gives the grenade back, and the next one works.
encounter Rifle "$(at enemies/post 20)" <<'END'
wait 1
tap Grenade/Button
set playerHealth 0
expect grenadeAmount 2
until tappable RevivePanel/ReviveButton
tap RevivePanel/ReviveButton
until tappable Grenade/Button
wait 1
tap Grenade/Button
until var currentKillCount 1 3
END

# A medkit just after a step's last kill heals him on the run, and he can be hurt again at the next cover.
mission Rifle "$two_steps" <<'END'
wait 1
set playerHealth 40
tap Grenade/Button
until var currentKillCount 1 3
wait 0.2
tap Medkit/Button
expect reviveKitAmount 0
until var characterState Running 1
wait 0.8
shot medkit.png
until var playerHealth 115 2
until var characterState Cover 10
tap Medkit/Button
wait 1
expect reviveKitAmount 0
expect characterState Cover
fight exposed until playerHealth 105
fight
expect currentKillCount 2
END

# Without the loadout an empty button offers a video, whose items are counted up one by one, and leaving while they are
# counted loses none.
setup='remote B_LOADOUT_ENABLED false' encounter Rifle "$(at enemies/post 20)" <<'END'
set grenadeAmount 0
set reviveKitAmount 0
wait 0.5
shot consumable_video.png
tap Medkit/Button
until var reviveKitAmount 1 1
until var reviveKitAmount 3 1
wait 1
expect reviveKitAmount 3
tap Grenade/Button
until var grenadeAmount 1 1
tap GameHudManager.pauseButton
wait 0.5
expect grenadeAmount <3
tap PausePage.backToMenuButton
advance-to MissionPage.playButton
expect grenadeAmount 3
END

# The loadout switched on or off mid-fight: an empty button offers a video exactly while a tap on it plays one.
setup='remote B_LOADOUT_ENABLED false' encounter Rifle "$(at enemies/post 20)" <<'END'
set reviveKitAmount 0
wait 0.5
until active Medkit/Button/View/RewardedIcon 0
remote B_LOADOUT_ENABLED true
until inactive Medkit/Button/View/RewardedIcon 0.1
until active Medkit/Button/View/AmountSection 0
tap Medkit/Button
wait 1
expect reviveKitAmount 0
remote B_LOADOUT_ENABLED false
until active Medkit/Button/View/RewardedIcon 0.1
tap Medkit/Button
until var reviveKitAmount 3 2
END

# What a video paid for is on disk as it is counted: a crash in the fight a moment later loses none of it.
setup='remote B_LOADOUT_ENABLED false' encounter Rifle "$(at enemies/post 20)" <<'END'
set reviveKitAmount 0
wait 0.5
tap Medkit/Button
until var reviveKitAmount 3 2
wait 1
kill
END
expect_saved player_data .reviveKitAmount 3

# A banner does not cover the buttons.
setup="$setup"$'\nremote B_BANNER_ADS_ENABLED true' encounter Rifle "$(at enemies/post 20)" <<'END'
wait 1
tap ReloadButton
tap Medkit/Button
expect reviveKitAmount 0
END

index=2 encounter Rifle "$(at enemies/post 20)" <<<'until hidden ConsumableView 0'
