# From the menu through a mission and its result screen, and back.
. "$(dirname "$0")/../../support/scenario.sh"

paid() { events ".itemId == \"$1\"" | jq -s 'map(.amount) | add // 0'; }

# The last mission of a chapter pays the chapter too. A video that is closed early multiplies nothing.
save progression_data '{"currentMissionIndex":9,"completedMissionCount":9}'
play <<'END'
set cashMultiplierType 0
set headshotDamageBoost 1000
advance-to MissionPage.playButton
tap MissionPage.playButton
fight head
until tappable ResultPanel.continueButton
expect-fits
adverts close
tap ResultPanel.doubleCashRewardedButton
wait 2
adverts reward
until tappable ResultPanel.doubleCashRewardedButton
tap ResultPanel.doubleCashRewardedButton
wait 2
advance-to MissionPage.playButton
expect missionComplete false
expect-text 11
END
expect_saved progression_data '[.currentMissionIndex, .completedMissionCount]' '[10,10]'
expect_saved weapon_data .weaponUnlockStep 20
expect_events 1 '.event == "level_started" and .level == 10'
expect_events 1 '.name == "ChapterComplete" and .data.chapter_name == "chapter_beach"'
expect_events 1 ".itemId == \"level_complete\" and .linkedEvent == $(events '.event == "level_completed"' | jq .id)"
expect_equal "the doubled money" "$(paid cash_multiplier)" "$(paid level_complete)"
expect_events 1 ".itemId == \"cash_multiplier\" and .balance == $(($(paid chapter_complete) + 2 * $(paid level_complete)))"

# A fresh player who has won the first mission, and script lines that win the second and stop at the result's wheel.
at_the_wheel() {
    fresh_data
    save progression_data '{"currentMissionIndex":1,"completedMissionCount":1}'
}
to_the_wheel=$(printf '%s\n' "advance-to MissionPage.playButton" "tap MissionPage.playButton" "fight head" \
    "until tappable ResultPanel.continueButton")

# The wheel holds the continue button back until its video has ended, and pays the cell on which it stopped.
at_the_wheel
play <<END
$to_the_wheel
tap RewardMultipleWheel.claimButton
tap ResultPanel.continueButton
wait 2
until page ResultPanel 0
END
extra=$(($(paid cash_multiplier) / $(paid level_complete)))
[ "$extra" -ge 1 ] && [ "$extra" -le 3 ] || fail "the wheel paid $extra times the mission"
expect_saved player_data .money "$(($(paid level_complete) * (extra + 1)))"

# A wheel whose video is refused pays nothing more, and the continue button still leads home.
at_the_wheel
play <<END
$to_the_wheel
adverts close
tap RewardMultipleWheel.claimButton
wait 2
tap ResultPanel.continueButton
advance-to MissionPage.playButton
END
expect_equal "what the refused wheel paid" "$(paid cash_multiplier)" 0
expect_saved player_data .money "$(paid level_complete)"

# Each of a mission's three loads can fail and be tried again.
for load in GameScene environments levels/; do
    play <<END
advance-to MissionPage.playButton
fail loads $load
tap MissionPage.playButton
until tappable MessagePanel.retryButton
tap MessagePanel.retryButton
fight head until characterState Cover
END
done

# The loading page has covered the Mission tab before the menu goes and the level's scenes come in behind it.
fresh_data
save progression_data '{"currentMissionIndex":1,"completedMissionCount":1}'
covered=$(play <<'END'
advance-to MissionPage.playButton
tap MissionPage.playButton
until page LoadingPanel 1
scenes
fight head until characterState Cover
END
)
expect_equal "the scenes once the loading page covers the screen" "$(head -1 <<<"$covered")" '["LoginScene","MenuScene"]'
