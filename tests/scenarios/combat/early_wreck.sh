# A car that is blown up from an earlier cover comes down where it stood, and so hides nobody who arrives later.
. "$(dirname "$0")/../../support/scenario.sh"

save progression_data '{"currentMissionIndex":15,"completedMissionCount":15}'
play <<'END'
mission levels/farmland/06
level-pop-ups
advance-to MissionPage.playButton
set playerBaseHealth 100000
tap MissionPage.playButton
fight head until currentKillCount 7
shoot Car until destroyCarEvent
fight head
END
