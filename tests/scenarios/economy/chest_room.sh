# Three keys open the room; whenever the game is cut off, keys and rewards still add up.
. "$(dirname "$0")/../../support/scenario.sh"

save progression_data '{"currentMissionIndex":6,"completedMissionCount":6}'
save player_data '{"money":0}'
save ChestRoomSaveData '{"keyAmount":3,"keyCollectedMissions":[4]}'
remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"S_CHESTROOM_CONFIG":'"$(jq -Rs . <<<'{ "StartLevel": 4, "Frequency": 4,
  "Rewards": [ { "Type": "Money", "Weight": 1, "MinimumAmount": 100, "MaximumAmount": 100 } ], "BigPrizeFallbackReward": {},
  "RewardedKeyAmounts": [3, 4], "BigPrizeWeights": [0], "Multipliers": [1, 1.5] }')}"
enter='advance-to ChestRoomButton
tap ChestRoomButton
until page ChestRoomPage
wait 2.5'

play_with_shots <<END
$enter
shot chest_room.png
tap Chest[0]
wait 0.1
tap Chest[0]
wait 0.1
expect-text already open
kill
END
expect_saved ChestRoomSaveData .keyAmount 2
expect_saved player_data .money 100

play <<'END'
advance-to ChestRoomButton
tap ChestRoomButton
expect-text Find three keys
END

# The second video brings one key more than there are chests left.
edit_saved ChestRoomSaveData '.keyAmount = 3'
play_with_shots <<END
$enter
$(printf 'tap Chest[%s]\n' 0 1 2 3)
expect money 400
wait 2
shot chest_room_more_keys.png
expect-fits
# A video closed early brings no key, and the button goes on telling whether another one is ready.
adverts close
tap MoreKeysButton
wait 1
expect playerKeyAmount 0
adverts none
until active MoreKeysButton/Loading 2
adverts reward
until active MoreKeysButton/Ready 2
tap MoreKeysButton
until var playerKeyAmount 3
wait 0.5
$(printf 'tap Chest[%s]\n' 3 4 5)
expect money 850
wait 1
tap MoreKeysButton
until var playerKeyAmount 4
wait 0.5
$(printf 'tap Chest[%s]\n' 6 7 8)
wait 1.5
shot big_prize.png
tap BigPrizePanel.equipButton
wait 1.5
shot chest_room_done.png
tap ChestRoomPage.continueButton
until hidden ChestRoomPage
expect money 1150
kill
END
expect_saved ChestRoomSaveData .keyAmount 1
expect_saved weapon_data '.availableWeapons | length' 4

# With every weapon owned, the big prize is the configuration's money, and is not multiplied.
weapons=$(grep -v '^ *//' "$(dirname "$0")/../../../content/variables/weapons.json" | jq -c '.weaponModels | map({key})')
edit_saved weapon_data ".availableWeapons = $weapons"
edit_saved player_data '.money = 0'
edit_saved ChestRoomSaveData '.keyAmount = 8'
remote_config "$(jq '.S_CHESTROOM_CONFIG |= (fromjson | .BigPrizeFallbackReward = {MinimumAmount: 2500, MaximumAmount: 2500} | tojson)' "$data/remote_config.json")"
play <<END
$enter
expect-text 2500x
$(printf 'tap Chest[%s]\n' {0..7})
until tappable MoreKeysButton
tap MoreKeysButton
until var playerKeyAmount 3
tap Chest[8]
expect money 3300
until tappable ChestRoomPage.continueButton 2
END

# What the room gives shows at once on the loadout of the Mission tab beneath it.
save progression_data '{"currentMissionIndex":30,"completedMissionCount":30}'
save ChestRoomSaveData '{"keyAmount":3,"keyCollectedMissions":[28]}'
remote_config "$(jq '.S_CHESTROOM_CONFIG |= (fromjson
  | .Rewards = [{Type: "Grenade", Weight: 1, MinimumAmount: 2, MaximumAmount: 2}] | tojson)' "$data/remote_config.json")"
play <<END
$enter
$(printf 'tap Chest[%s]\n' 0 1 2)
wait 2
expect grenadeAmount 6
tap ChestRoomPage.noThanksButton
until hidden ChestRoomPage
expect-text x6
END
