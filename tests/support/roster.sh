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
