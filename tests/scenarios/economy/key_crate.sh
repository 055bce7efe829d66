# A key crate is shot down, by its balloon or directly, and gives its key once.
. "$(dirname "$0")/../../support/encounter.sh"

index=8 alarm=local:quiet
scene="$(at enemies/post 36), "'{ "template": "props/key_crate", "position": [-1, 4, 22] }'
for target in BalloonModel KeyCrate/Crate; do
    encounter Rifle "$scene" <<END
wait 1
shot key_crate.png
shoot $target until fireEvent
until page KeyLootView 5
wait 0.4
shot key_found.png
until hidden KeyLootView 5
expect playerKeyAmount 1
kill
END
    expect_saved ChestRoomSaveData . '{"keyAmount":1,"keyCollectedMissions":[8]}'
done

# The third key opens the room on the way back to the menu, and its strip does not outlast the level.
remote='{ "Rewards": [ { "Type": "Grenade", "Weight": 1, "MinimumAmount": 2, "MaximumAmount": 2 } ], "StartLevel": 8, "BigPrizeFallbackReward": {}, "RewardedKeyAmounts": [1], "BigPrizeWeights": [0], "Multipliers": [1] }'
for ending in $'fight head\nadvance-to-page ChestRoomPage' $'tap GameHudManager.pauseButton\nwait 0.5\ntap PausePage.backToMenuButton'; do
    setup='save ChestRoomSaveData {"keyAmount":2}'$'\n'"remote S_CHESTROOM_CONFIG $remote" encounter Rifle "$scene" <<END
shoot KeyCrate/Crate until fireEvent
until page KeyLootView 5
$ending
until page ChestRoomPage
wait 3
until hidden KeyLootView 0.1
set grenadeAmount 0
tap Chest[4]
wait 1
shot chest_room_grenade.png
advance-to MissionPage.playButton
expect playerKeyAmount 0
expect grenadeAmount >=6
END
done

# Left at once, the level takes the strip with it: it does not finish its flight over the menu.
encounter Rifle "$scene" <<END
shoot KeyCrate/Crate until fireEvent
until page KeyLootView 5
tap GameHudManager.pauseButton
wait 0.3
tap PausePage.backToMenuButton
until hidden KeyLootView 0.5
until page MissionPage
END

setup='save ChestRoomSaveData {"keyCollectedMissions":[8]}'
expect_exit 1 encounter Rifle "$scene" <<<'shoot BalloonModel until fireEvent'
expect_error BalloonModel
