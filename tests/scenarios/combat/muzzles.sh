# An enemy who leans out over his barricade fires over what stands on it: in the town's first step a bottle stood where
# one of them holds his rifle, so that every volley came out of the glass.
. "$(dirname "$0")/../../support/scenario.sh"

for seed in 8 11 12; do
    fresh_data
    save progression_data '{"currentMissionIndex":1,"completedMissionCount":1}'
    report=$(play --seed "$seed" <<'END'
mission levels/town/01
level-pop-ups
advance-to MissionPage.playButton
tap MissionPage.playButton
crowding person
END
    )
    expect_equal "the shots fired from inside scenery with seed $seed" "$(grep ' fires inside ' <<<"$report" || true)" ""
    expect_equal "the end with seed $seed" "$(tail -n1 <<<"$report" | grep -o '^won')" won
done
