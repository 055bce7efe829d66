# For the roster's scenarios: a quiet menu, and the catalogues' numbers, which the scenarios do not repeat.
. "$(dirname "${BASH_SOURCE[0]}")/skirmish.sh"

content=$(dirname "${BASH_SOURCE[0]}")/../../content

# authored FILE JQ_FILTER: reads a file of content/.
authored() { sed 's|//.*||' "$content/$1.json" | jq -rc "$2"; }
weapon() { authored variables/weapons ".weaponModels[] | select(.key == \"$1\") | $2"; }
agent() { authored variables/agents ".soldierModels[] | select(.key == \"$1\") | $2"; }

# new_player MISSION_INDEX [MONEY [GOLD]]
new_player() {
    fresh_data
    save progression_data "{\"currentMissionIndex\":$1,\"completedMissionCount\":$1}"
    save player_data "{\"money\":${2:-0},\"gold\":${3:-0}}"
    save store_save_data '{"hasNoAds":true}'
    remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"B_IS_ENABLED":false,"B_ENERGY_SYSTEM_ENABLED":false,"B_CHESTROOM_ENABLED":false}'
}

# Script lines: every mission is the small rifle one without pop-ups, and the Mission tab is reached.
menu="$(skirmish Rifle | grep '^mission')
level-pop-ups
advance-to MissionPage.playButton"
# From the Mission tab to the first cover, and from there to the end of the result screen.
start='tap MissionPage.playButton
fight head until characterState Cover'
win='fight head
until tappable ResultPanel.continueButton
tap ResultPanel.continueButton'
# A win whose pay the wheel multiplies, up to the result screen.
spin='fight head
until tappable RewardMultipleWheel.claimButton
tap RewardMultipleWheel.claimButton
until tappable ResultPanel.continueButton'

# turntable MODEL X Y: script lines that drag the preview under X Y 200 units to the right, hold it a second, let go
# and wait three; they report the model's heading before, after the drag, held, a second after and three after.
turntable() {
    printf '%s\n' "heading $1" "press $2 $3" "move $(($2 + 100)) $3" "move $(($2 + 200)) $3" "heading $1" 'wait 1' \
        "heading $1" release 'wait 1' "heading $1" 'wait 2' "heading $1"
}
# expect_turned WHAT HEADINGS: the drag turned the model 40° the other way, and it stayed there while held and for two
# seconds after, and then turned by itself again.
expect_turned() {
    awk -v what="$1" 'function far(a, b) { d = (a - b) % 360; if (d < 0) d += 360; return d > 0.5 && d < 359.5 }
        { h[NR] = $1 } END {
        if (far(h[2], h[1] - 40)) { print what ": the drag turned it from " h[1] " to " h[2]; exit 1 }
        if (far(h[3], h[2]) || far(h[4], h[2])) { print what ": it moved while resting: " h[2] ", " h[3] ", " h[4]; exit 1 }
        if (!far(h[5], h[4])) { print what ": it stayed at " h[4] " after its rest"; exit 1 } }' <<<"$2" ||
        fail "the turntable"
}
