# The pages of the live events fit in the other languages too.
. "$(dirname "$0")/../../support/scenario.sh"

look() { printf 'wait %s\nshot %s_%s.png\nexpect-fits\n' "${2:-1}" "$language" "$1"; }
for language in French German Spanish; do
    fresh_data
    save progression_data '{"currentMissionIndex":21,"completedMissionCount":21}'
    save ChestRoomSaveData '{"keyAmount":3}'
    remote_config '{"B_NEW_TUTORIAL_ENABLED":false}'
    play_with_shots <<END
language $language
advance-to ChestRoomButton
set isTaskSystemEnabled true
tap ChestRoomButton
wait 2.5
$(printf 'tap Chest[%s]\n' 0 1 2)
$(look room 2)
advance-to LeagueTab
tap LeagueTab
$(look league 2)
clock +200000
until page LeagueResultPage
$(look result)
advance-to TaskButton
raise moneyEarnEvent 9999
$(look menu 3)
tap TaskButton
$(look tasks)
advance-to BattlePassButton
tap BattlePassButton
$(look missions)
tap RewardsTab
$(look rewards)
tap PremiumButton
$(look offer 3)
END
done
