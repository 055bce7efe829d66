# Winning the last of the fixed missions makes every later one harder, and a few wins are milestones.
. "$(dirname "$0")/../../support/scenario.sh"

save progression_data '{"currentMissionIndex":69,"completedMissionCount":54}'
play <<'END'
set headshotDamageBoost 1000
advance-to MissionPage.playButton
expect globalLevelDifficulty 0
tap MissionPage.playButton
fight head
expect globalLevelDifficulty 1
END
expect_saved progression_data '[.currentMissionIndex, .completedMissionCount]' '[70,55]'
expect_events 1 '.name == "ChapterComplete" and .data.chapter_name == "chapter_fortress"'
expect_events 1 '.event == "attribution" and .name == "level_completed_55"'
expect_events 0 '.event == "attribution" and .name == "level_40"'

fresh_data
save progression_data '{"currentMissionIndex":38,"completedMissionCount":38}'
play <<'END'
set headshotDamageBoost 1000
advance-to MissionPage.playButton
tap MissionPage.playButton
fight head
expect globalLevelDifficulty 0
END
expect_events 1 '.event == "attribution" and .name == "level_40"'
expect_events 0 '.name == "ChapterComplete"'
