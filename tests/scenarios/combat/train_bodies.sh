# The men shot on the last train out come to rest on it, whoever falls first: none drops between the wagons and on
# through the ground below.
. "$(dirname "$0")/../../support/scenario.sh"

for seed in 1 2 3; do
    fresh_data
    save progression_data '{"currentMissionIndex":39,"completedMissionCount":39}'
    report=$(play --seed "$seed" <<'END'
mission levels/rail_yard/10
level-pop-ups
advance-to MissionPage.playButton
set playerBaseHealth 100000
tap MissionPage.playButton
corpses
END
    )
    expect_equal "the end with seed $seed" "$(tail -n1 <<<"$report" | grep -o '^won')" won
    expect_equal "the fallen men out of place with seed $seed" "$(grep -c ' over \| under ' <<<"$report" || true)" 0
done
