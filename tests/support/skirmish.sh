# For scenarios about the fight itself: a small mission of their own, whatever becomes of the campaign's.
. "$(dirname "${BASH_SOURCE[0]}")/scenario.sh"

deploy='advance-to MissionPage.playButton
tap MissionPage.playButton'

# skirmish WEAPON: prints the opening of a script, after which $deploy starts that mission.
skirmish() {
    local level='{ "template": "levels/parts/level", "with": { "weapon": "'$1'", "steps": [
      { "template": "levels/parts/step", "children": [
        { "template": "levels/parts/cover_low_right", "position": [0, 0, 9], "children": [
          { "template": "enemies/spawner", "position": [-2, 0, 18], "with": { "cover": "enemies/cover_open" } },
          { "template": "enemies/post", "position": [3, 0, 20], "with": { "from": [0, 0, 6] } } ] } ] },
      { "template": "levels/parts/step", "children": [
        { "template": "levels/parts/cover_high_left", "position": [-1, 0, 40], "children": [
          { "template": "enemies/post", "position": [0, 0, 20], "with": { "kind": "enemies/officer_enemy" } } ] } ] } ] } }'
    echo 'remote B_NEW_TUTORIAL_ENABLED false'
    echo 'remote B_IS_ENABLED false'
    echo 'save progression_data {"currentMissionIndex":1,"completedMissionCount":1}'
    echo "mission ${level//$'\n'/}"
}
