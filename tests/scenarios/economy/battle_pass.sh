# The pass opens with a win, counts real kills, pays each reward once, and begins again with the season.
. "$(dirname "$0")/../../support/encounter.sh"

start=$(echo 'get battlePassStartIndex' | play | grep -oE '[0-9]+$')
save progression_data "{\"currentMissionIndex\":$((start - 1)),\"completedMissionCount\":$((start - 1))}"
remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"B_ENERGY_SYSTEM_ENABLED":false}'
win="mission { \"template\": \"levels/parts/level\", \"with\": { \"steps\": [$(step cover_low_right 7 "$(at enemies/post 16)" | tr -d '\n')] } }
advance-to MissionPage.playButton
tap MissionPage.playButton
fight head"
enter='advance-to BattlePassButton
tap BattlePassButton
until page BattlePassPage
wait 1.5'

play <<<"$win"$'\n'"$enter"
expect_saved battle_pass_data '[.passLevel, (.missionData.availableData | length)]' '[1,5]'

# The saved target holds, not the model's; a mission of a kind that is gone stays as it is.
edit_saved battle_pass_data '.missionData.availableData |= [
  { key: "kills", targetValue: 1 }, { key: "wins", targetValue: 1 }, { key: "../gone", targetValue: 3 }] + .[2:4]'
play_with_shots <<END
$win
# Each finished mission is announced in turn: the kill during the fight, the win after it.
expect-text Take out 1 enemies
wait 0.8
shot pass_banner.png
wait 1.5
expect-text Win 1 missions
expect claimableTaskCount 2
advance-to BattlePassButton
shot mission_tab.png
$enter
shot pass_missions.png
expect-fits
adverts close
tap Row[1]/DoubleButton
wait 1.5
expect passCurrentExp 0
# The row still waits for a video, and goes on telling whether one is ready.
adverts none
until active Row[1]/DoubleButton/Loading 2
adverts reward
until active Row[1]/DoubleButton/Ready 2
tap Row[1]/DoubleButton
until var passLevel 3
tap Row[0]/ClaimButton
wait 0.1
expect passCurrentExp 5
expect claimableTaskCount 0
kill
END

money=$(saved player_data .money)
gold=$(saved player_data .gold)
play_with_shots <<END
$enter
tap Step[1]/PremiumReward
shot pass_rewards.png
expect-fits
tap Step[0]/FreeReward
wait 0.1
tap Step[0]/FreeReward
expect-text Already collected
tap PremiumButton
wait 3
shot pass_offer.png
expect-fits
tap TakeButton
wait 0.5
tap Step[0]/PremiumReward
wait 0.1
tap Step[0]/PremiumReward
wait 2
shot pass_collected.png
kill
END
expect_saved player_data "[.money - $money, .gold - $gold]" '[500,10]'
expect_saved battle_pass_data '[.premiumPurchased, .unlockedPassSteps[0][]]' '[true,true,true]'

# The claim that reaches the top, a chest, the weapon by way of the armory, and a season's end under the open page.
edit_saved battle_pass_data '.passLevel = 20 | .currentExp = 29 | .missionData.availableData[1,2].currentValue = 9999'
play_with_shots <<END
$enter
tap Row[0]/ClaimButton
wait 3
expect-text MAX
shot pass_top.png
tap Step[19]/FreeReward
until page ChestPage
advance-to RewardsTab
tap BattlePassPage.backButton
advance-to WeaponTab
tap WeaponTab
wait 1
tap SniperTab
wait 1
scroll-to vesper
tap vesper
wait 0.5
tap PremiumButton
until page BattlePassPage
tap RewardsTab
wait 1.5
tap Step[19]/PremiumReward
until page LootPage
advance-to MissionsTab
tap MissionsTab
wait 0.5
expect claimableTaskCount 1
clock +1300000
wait 0.5
expect claimableTaskCount 0
expect passLevel 1
expect hasPremiumPass false
tap MissionsTab
wait 0.5
expect-text 0/15
shot pass_new_season.png
END
expect_saved weapon_data '[.availableWeapons[].key] | index("vesper") != null' true
expect_saved battle_pass_data '[.seasonIndex, .unlockedPassSteps]' '[1,[]]'

# One that ran out while the game was closed keeps its number.
edit_saved battle_pass_data '.passLevel = 5'
play --now 2027-01-01T12:00:00 <<<'advance-to BattlePassButton'
expect_saved battle_pass_data '[.seasonIndex, .passLevel]' '[1,1]'

# One that ends while the game runs is on disk at once: after a crash the next season keeps its own name.
edit_saved battle_pass_data '.seasonEndTime = "2027-01-01T12:00:05"'
play --now 2027-01-01T12:00:00 <<<$'advance-to BattlePassButton\nwait 6\nkill'
expect_saved battle_pass_data .seasonIndex 2

# One that ends under the Mission tab starts the tab's panel again at level 1.
edit_saved battle_pass_data '.passLevel = 12'
texts=$(play --now 2027-01-02T12:00:00 <<<$'advance-to BattlePassButton\nclock +1300000\nwait 1\ntexts' | tail -1)
expect_equal "the panel's level" "$(jq -r '.[index("Battle pass") + 1]' <<<"$texts")" 1

# The premium offer over the page names the season that it unlocks, also once a new one has begun under it.
texts=$(play --now 2027-01-02T12:00:00 <<END | tail -1
$enter
tap RewardsTab
wait 1
tap PremiumButton
until page BattlePassOfferPage
clock +1300000
wait 1
texts
END
)
expect_equal "the seasons named" "$(jq 'map(select(startswith("Operation "))) | unique | length' <<<"$texts")" 1

# A clock set back a year leaves the season no longer than a season.
play --now 2027-01-02T12:00:00 <<END
$enter
clock -31536000
wait 1.5
expect-text 13d 23h
END

# The chapter strip and the pass share one place.
play <<<$'advance-to BattlePassButton\nuntil inactive ChapterProgressionInfo 0'
play <<'END'
advance-to StoreTab
tap StoreTab
until hidden MissionPage
set battlePassEnabled false
wait 1
tap MissionTab
until active ChapterProgressionInfo 1
END

# The count of missions to claim on the Mission tab takes a language chosen in the settings over it, and each
# language's own way of setting a colon before it.
edit_saved battle_pass_data '.missionData.availableData |= map(.currentValue = .targetValue | .claimed = false)'
nbsp=$'\u00a0'
play <<END
advance-to BattlePassButton
expect-text Completed: 5
$(choose_language French)
expect-text Terminées${nbsp}: 5
END

# Swept away from the current step, the path offers a button that brings it back, and that then goes.
edit_saved battle_pass_data '.passLevel = 12'
sweep=$'press 100 987\nmove 500 987\nmove 900 987\nmove 1400 987\nrelease'
play <<END
$enter
tap RewardsTab
wait 2
until tappable Step[10]/StepContent/FreeReward 0
$sweep
$sweep
until tappable Step[0]/StepContent/FreeReward 1
until tappable FocusButton 1.5
tap FocusButton
until tappable Step[10]/StepContent/FreeReward 2
until inactive FocusButton 1.5
END

# Claims the doubled wins mission on the page, and reports its texts every 0.1 s of the count; the interface log of
# each frame goes to $scratch/pass_ui.jsonl.
claim_and_sample() {
    play --now 2027-01-02T12:00:00 <<END | grep '^\['
ui-log $scratch/pass_ui.jsonl
$enter
adverts reward
tap Row[0]/DoubleButton
$(printf 'texts\nwait 0.1\n%.0s' {1..40})
END
}

# A claim that passes two levels fills the bar to each level's own requirement, under that level's number.
pass_steps=$(sed 's|//.*||' "$(dirname "$0")/../../../content/data/systems/BattlePassSystem.json" |
    jq -c '[.passModelList[].expRequirement]')
edit_saved battle_pass_data '.passLevel = 2 | .currentExp = 5 | .unlockedPassSteps = [{}] | .seasonEndTime = "2027-01-10T12:00:00"
    | .missionData.availableData = [{ key: "wins", currentValue: 3, targetValue: 3, claimed: true }]'
samples=$(claim_and_sample)
# Each sample's bar, "experience/requirement", is its first such text, and the level follows it.
shown=$(jq -sc 'map(. as $texts | (map(test("^[0-9]+/[0-9]+$")) | index(true)) as $bar
    | [($texts[$bar + 1] | tonumber), ($texts[$bar] | split("/")[1] | tonumber)]) | unique' <<<"$samples")
expect_equal "the bars read against another level's requirement" \
    "$(jq -c --argjson steps "$pass_steps" 'map(select(.[1] != $steps[.[0] - 1]))' <<<"$shown")" '[]'
expect_equal "the levels shown" "$(jq -c 'map(.[0]) | unique' <<<"$shown")" '[2,3,4]'
expect_saved battle_pass_data '[.passLevel, .currentExp]' '[4,0]'

# A claim that reaches the top fills the last level to its own requirement before the bar reads "MAX".
last=$(jq length <<<"$pass_steps")
edit_saved battle_pass_data ".passLevel = $last | .currentExp = 15 | .unlockedPassSteps = [range($last - 1) | {}]
    | .missionData.availableData = [{ key: \"wins\", currentValue: 3, targetValue: 3, claimed: true }]"
samples=$(claim_and_sample)
shown=$(jq -sc 'map(. as $texts | (map(test("^([0-9]+/[0-9]+|MAX)$")) | index(true)) as $bar
    | [($texts[$bar + 1] | tonumber), $texts[$bar]])' <<<"$samples")
expect_equal "the most shown under the last level" \
    "$(jq -c --argjson last "$last" '[.[] | select(.[0] == $last and .[1] != "MAX") | .[1] | split("/")
        | map(tonumber)] | max | [.[0] >= .[1] - 5, .[1]]' <<<"$shown")" "[true,$(jq ".[-1]" <<<"$pass_steps")]"
expect_equal "the bar at the end" "$(jq -c '.[-1]' <<<"$shown")" "[$((last + 1)),\"MAX\"]"
expect_saved battle_pass_data '.passLevel' "$((last + 1))"
# The bar fills along with the count, though the pass is already at its top.
expect_equal "the bar filling on the way to the top" "$(jq -s '[.[].shown[] | select(.path == "MainCanvas/BattlePassPage/ExpBar/Fill")
    | .fill // 1 | select(. > 0.6 and . < 0.95)] | length > 0' "$scratch/pass_ui.jsonl")" true

# The premium path's no-ads reward takes the adverts away for good.
noads=$(sed 's|//.*||' "$(dirname "$0")/../../../content/data/systems/BattlePassSystem.json" |
    jq '[.passModelList[].premiumReward.type] | index("NoAds")')
edit_saved battle_pass_data ".passLevel = $((noads + 2)) | .premiumPurchased = true
    | .unlockedPassSteps = [range($noads + 1) | {isPremiumRewardCollected: false, isFreeRewardCollected: false}]"
edit_saved store_save_data '.hasNoAds = false'
play --now 2027-01-02T12:00:00 <<END
$enter
tap RewardsTab
wait 1
scroll-to Step[$noads]
wait 1
expect hasNoAds false
tap Step[$noads]/PremiumReward
wait 0.5
expect hasNoAds true
END
expect_saved store_save_data .hasNoAds true
expect_saved battle_pass_data ".unlockedPassSteps[$noads].isPremiumRewardCollected" true

# Once he holds the premium pass, its button tells him so in his own language.
play --now 2027-01-02T12:00:00 <<END
language German
$enter
tap RewardsTab
wait 1
tap PremiumButton
expect-text Du hast den Premiumpass schon
END
