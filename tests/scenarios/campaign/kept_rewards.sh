# What a win pays is on disk at once: a crash on the result screen loses neither the level's pay, nor its building
# resource, nor what the wheel added, nor the crate that follows the win.
. "$(dirname "$0")/../../support/roster.sh"

# Below the league's first mission, whose score would save everything by itself.
mission=$(authored variables/roster .baseBuildingStartLevel)
paid() { events ".itemId == \"$1\"" | jq -s 'map(.amount) | add // 0'; }

new_player "$mission" 500
play <<END
$menu
$start
fight head
# Paid before it comes up, the screen still counts the balance up from what it was.
until page ResultPanel
until page CurrencyView
expect-text 500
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

# The crate that follows a win is owed once the win is saved: a game that ends before the menu opens it at the next
# start. However it was opened, it is opened once.
crate=$(authored data/systems/ProgressionConfig '[.LoopProgressionEvents[] | select(.LevelEnd)] | min_by(.StartLevelIndex)')
crate_cards=$(authored data/systems/ChestConfig ".models[] | select(.key == $(jq '.LevelEnd[0]' <<<"$crate")) | .cardCount")
cards() { saved weapon_data '[.availableWeapons[].cardCount] | add'; }
# A video that the way out taps doubles no card, wherever the draw put the doubling.
reopen='adverts close
advance-to MissionPage.playButton
wait 3
expect-text Deploy'
won="$(skirmish Rifle | grep '^mission')
advance-to MissionPage.playButton
$start
fight head
until tappable ResultPanel.continueButton"

new_player "$(jq .StartLevelIndex <<<"$crate")"
play <<<"$won"$'\nkill'
expect_equal "the cards before the crate" "$(cards)" 0
# It is open as the title goes, before the Mission tab could be tapped.
play <<<$'until hidden LoadingPanel 10\nuntil page ChestPage 0.1\n'"$reopen"
expect_equal "the cards of the crate" "$(cards)" "$crate_cards"
play <<<"$reopen"
expect_equal "the cards after another start" "$(cards)" "$crate_cards"

new_player "$(jq .StartLevelIndex <<<"$crate")"
play <<<"$won"$'\ntap ResultPanel.continueButton\nuntil page ChestPage\n'"$reopen"
play <<<"$reopen"
expect_equal "the cards after another start" "$(cards)" "$crate_cards"

# Nor to a crash in the moment between the win, which is saved at once, and the screen; the league's score neither.
league=$(authored variables/league .leagueStartIndex)
new_player "$league" 500
play <<END
$menu
$start
fight head
kill
END
[ "$(paid level_complete)" -gt 0 ] || fail "the won mission was saved before its pay"
expect_saved progression_data .currentMissionIndex $((league + 1))
expect_saved player_data .money $((500 + $(paid level_complete)))
expect_saved BaseBuildingSaveData '.baseBuildingCurrency > 0' true
expect_saved league_data '[.rankList[] | select(.id == 0) | .score > 0]' '[true]'

# The weapon that a win gives for nothing owes the lesson that equips it: a game killed on the result screen, or on the
# unlock page, before the menu's pop-ups are through, gives the lesson at its next start.
on_the_unlock_page='until tappable ResultPanel.continueButton
tap ResultPanel.continueButton
until tappable WeaponUnlockPage.activeContinueButton'
for cut_off in 'until tappable ResultPanel.continueButton' "$on_the_unlock_page"; do
    new_player 3
    save weapon_data "{\"weaponUnlockStep\":$((100 - $(authored variables/weapons .weaponUnlockFillRate)))}"
    play <<<"$menu
$start
fight head
$cut_off
kill"
    expect_saved weapon_data '[.availableWeapons[].key] | index("terrier") != null' true
    play <<'END'
until page ArmoryPage
until hidden LoadingPanel
tap-pointer
tap-pointer
expect currentRifleKey terrier
END
done
