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

setup="save ChestRoomSaveData $(saved ChestRoomSaveData)"
expect_exit 1 encounter Rifle "$scene" <<<'shoot BalloonModel until fireEvent'
expect_error BalloonModel
