# What the result screen pays is on disk at once: a crash on that screen loses neither the level's pay, nor its
# building resource, nor what the wheel added.
. "$(dirname "$0")/../../support/roster.sh"

# Below the league's first mission, whose score would save everything by itself.
mission=$(authored variables/roster .baseBuildingStartLevel)
paid() { events ".itemId == \"$1\"" | jq -s 'map(.amount) | add // 0'; }

new_player "$mission" 500
play <<END
$menu
$start
fight head
until tappable ResultPanel.continueButton
wait 0.5
kill
END
expect_saved player_data .money $((500 + $(paid level_complete)))
expect_saved BaseBuildingSaveData '.baseBuildingCurrency > 0' true

new_player "$mission" 500
play <<END
$menu
$start
$spin
wait 0.5
kill
END
[ "$(paid cash_multiplier)" -gt 0 ] || fail "the wheel paid nothing"
expect_saved player_data .money $((500 + $(paid level_complete) + $(paid cash_multiplier)))
