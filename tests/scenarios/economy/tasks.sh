# Tasks stay off until they are switched on by hand; then one is completed and claimed, and the path pays a chest.
. "$(dirname "$0")/../../support/encounter.sh"

save progression_data '{"currentMissionIndex":21,"completedMissionCount":21}'
save task_data '{"currentIndex":3,"progressionXP":90,
  "availableData":[{"key":"gone"},{"key":"kills","targetValue":1},{"key":"unhurt","targetValue":1},{"key":"earn_money","targetValue":99999}],
  "progressionRewards":[{"chestKey":"SmallCrate","collected":true},{"chestKey":"MediumCrate"},{"chestKey":"LargeCrate"}]}'
remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"B_ENERGY_SYSTEM_ENABLED":false}'

play <<<$'advance-to MissionPage.playButton\nexpect isTaskSystemEnabled false'
expect_saved task_data '.availableData | length' 3

to_task_page="mission { \"template\": \"levels/parts/level\", \"with\": { \"steps\": [$(step cover_low_right 7 "$(at enemies/post 16)" | tr -d '\n')] } }
advance-to MissionPage.playButton
set isTaskSystemEnabled true
tap MissionPage.playButton
fight head
advance-to TaskButton
tap TaskButton
until page TaskPage"

play_with_shots <<END
$to_task_page
wait 0.5
shot tasks.png
expect-fits
tap Row[0]/DoubleButton
until var progressionXP 100
wait 1
shot tasks_claimed.png
tap Slot[1]/Chest
until page ChestPage
advance-to Slot[2]/Chest
tap Slot[2]/Chest
wait 0.1
kill
END
expect_saved task_data '[.progressionXP, (.availableData | length), [.progressionRewards[].collected]]' '[0,15,[false,false,false]]'
# The pass is active too, and yet each coin was counted once.
expect_saved task_data '.availableData[1].currentValue' "$(saved player_data .money)"

# A claimed task's coins land before the counter counts: it still shows the old balance 0.8 s after the claim.
save player_data '{"money":4321}'
save task_data '{"currentIndex":3,"progressionXP":0,
  "availableData":[{"key":"kills","targetValue":1},{"key":"unhurt","targetValue":1},{"key":"earn_money","targetValue":99999}],
  "progressionRewards":[{"chestKey":"SmallCrate"},{"chestKey":"MediumCrate"},{"chestKey":"LargeCrate"}]}'
play <<END >"$scratch/run"
$to_task_page
get money
tap Row[0]/ClaimButton
get money
wait 0.8
texts
wait 1.5
texts
END
# thousands MONEY: as the counter writes it
thousands() { sed -E ':a;s/([0-9])([0-9]{3})($|,)/\1,\2\3/;ta' <<<"$1"; }
before=$(thousands "$(sed -n 2p "$scratch/run")")
after=$(thousands "$(sed -n 3p "$scratch/run")")
[ "$before" != "$after" ] || fail "the claim paid nothing"
sed -n 4p "$scratch/run" | jq -e --arg shown "$before" 'index($shown)' >/dev/null || fail "counted before the coins landed"
sed -n 5p "$scratch/run" | jq -e --arg shown "$after" 'index($shown)' >/dev/null || fail "never counted to $after"
