# For scenarios that play a level of their own. With SHOTS set to a folder, their pictures are left there.
. "$(dirname "${BASH_SOURCE[0]}")/scenario.sh"

# at TEMPLATE Z [WITH]
at() { echo '{ "template": "'$1'", "position": [0, 0, '$2'], "with": '${3:-'{}'}' }'; }

# step COVER Z CHILDREN
step() {
    echo '{ "template": "levels/parts/step", "children": [
      { "template": "levels/parts/'$1'", "position": [0, 0, '$2'], "children": ['$3'] } ] }'
}

# mission WEAPON STEPS <<< SCRIPT: plays that level as a new player, from his arrival at its first cover.
# $alarm names its alarm, $index its place in the campaign, $setup holds commands for before the start, and $frame
# is the length of a frame when it is not 1/60 s.
mission() {
    fresh_data
    local level='{ "template": "levels/parts/level", "locals": { "quiet": false },
      "with": { "weapon": "'$1'", "alarm": "'${alarm:-alarm}'", "steps": ['$2'] } }'
    {
        echo 'remote B_NEW_TUTORIAL_ENABLED false'
        echo 'save progression_data {"currentMissionIndex":'${index:-1}',"completedMissionCount":'${index:-1}'}'
        echo "${setup:-}"
        echo "mission ${level//$'\n'/}"
        echo 'advance-to MissionPage.playButton'
        echo 'tap MissionPage.playButton'
        echo 'fight head until characterState Cover'
        cat
    } | play_with_shots ${frame:+--frame-seconds "$frame"}
}

# encounter WEAPON CHILDREN <<< SCRIPT: a mission of one cover.
encounter() { mission "$1" "$(step "${cover:-cover_low_right}" 7 "$2")"; }
