# The same seed gives the same fight, drawn or not.
. "$(dirname "$0")/../../support/scenario.sh"

fight() {
    fresh_data
    save progression_data '{"currentMissionIndex":1,"completedMissionCount":1}'
    play --seed 11 --size 108x222 "$@" <<'END'
until tappable MissionPage.playButton
tap MissionPage.playButton
fight body
get rifleHitCount
get lastEnemyPosition
END
}

undrawn=$(fight)
[[ $undrawn == won* ]] || fail "the fight ended: $undrawn"
expect_equal "the drawn fight" "$(fight --draw)" "$undrawn"
