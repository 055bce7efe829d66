# The same seed gives the same fight, drawn or not.
. "$(dirname "$0")/../../support/skirmish.sh"

fight() {
    fresh_data
    play --seed 11 --size 108x222 "$@" <<END
$(skirmish Rifle)
$deploy
fight body
get rifleHitCount
get lastEnemyPosition
END
}

undrawn=$(fight)
[[ $undrawn == won* ]] || fail "the fight ended: $undrawn"
expect_equal "the drawn fight" "$(fight --draw)" "$undrawn"
