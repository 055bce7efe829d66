# The campaign command finds its way on from wherever the game was left.
. "$(dirname "$0")/../../support/scenario.sh"

save progression_data '{"currentMissionIndex":1,"completedMissionCount":1}'
save energy_data '{"currentEnergy":1,"nextGenerateTime":"2026-01-05T12:10:00"}'
remote_config '{"B_ENERGY_SYSTEM_ENABLED":true}'
play --now 2026-01-05T12:00:00 <<'END'
advance-to MissionPage.playButton
tap MissionPage.playButton
fight head until currentKillCount 1
release
pause
campaign 1
expect currentMissionIndex 2
expect currentEnergy 0
tap StoreTab
until page StorePage
campaign 1
expect currentMissionIndex 3
END
