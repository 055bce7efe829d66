# A key crate is shot down, by its balloon or directly, and gives its key once.
. "$(dirname "$0")/../../support/scenario.sh"

level='{ "template": "levels/parts/level", "with": { "alarm": false, "steps": [ { "template": "levels/parts/step", "children": [
  { "template": "levels/parts/cover_low_right", "position": [0, 0, 7], "children": [
    { "template": "enemies/post", "position": [3, 0, 20] }, { "template": "props/key_crate", "position": [-1, 4, 22] } ] } ] } ] } }'
mission() {
    {
        echo 'remote B_NEW_TUTORIAL_ENABLED false'
        echo "mission ${level//$'\n'/}"
        echo 'advance-to MissionPage.playButton'
        echo 'tap MissionPage.playButton'
        echo 'fight head until characterState Cover'
        if [ -n "${SHOTS:-}" ]; then sed "s|^shot |shot $SHOTS/|"; else grep -v '^shot '; fi
    } | play
}

for target in BalloonModel KeyCrate/Crate; do
    fresh_data
    save progression_data '{"currentMissionIndex":8,"completedMissionCount":8}'
    mission <<END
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

expect_exit 1 mission <<<'shoot BalloonModel until fireEvent'
expect_error BalloonModel
