# Whatever a grenade's blast throws about comes to rest on something: the boards of a key crate shot down beside the
# crates of the goods depot and the posts of the level crossing stay on the ground, and a wall's block thrown onto a
# heap of produce is seen to lie on it.
. "$(dirname "$0")/../../support/scenario.sh"

# Each: a mission, and how long into its first step the grenades go off.
for mission in "10 1" "32 5" "36 1"; do
    read -r index seconds <<<"$mission"
    fresh_data
    save progression_data '{"currentMissionIndex":'"$index"',"completedMissionCount":'"$index"'}'
    report=$(play <<END
level-pop-ups
advance-to MissionPage.playButton
tap MissionPage.playButton
fight exposed until isPlaying true
wait $seconds
blasts
END
    )
    expect_equal "what is out of place in mission $index" "$(grep ' at .*: ' <<<"$report" || true)" ""
done
