# Buying, equipping and upgrading agents.
. "$(dirname "$0")/../../support/roster.sh"

first=$(authored variables/agents .agentStartLevelIndex)
open='tap SoldierTab
until page SoldierPage
wait 1.2'

new_player $((first - 1))
play <<END
$menu
tap SoldierTab
expect-text 1 mission
until hidden SoldierPage 0
END

new_player "$first" 0 $(($(agent partisan .price) - 1))
play <<END
$menu
$open
expect-fits
expect agentOnboarding false
tap partisan
expect-model figures/agent_partisan
tap SoldierPage.buyButton
expect-text Not enough gold
set gold $(agent partisan .price)
tap SoldierPage.buyButton
kill
END
expect_saved player_data .gold 0
expect_saved agent_data .currentSoldierKey partisan

name=$(agent partisan .name)
edit_saved agent_data '.availableAgentList[1].cardCount = 50'
edit_saved player_data ".money = $(authored data/systems/SoldierSystem ".firstUpgradeInfos[\"$name\"]")"
play <<END
$menu
$open
tap SoldierPage.upgradePointTarget
expect money 0
tap UpgradeView.rewardedButton
wait 1
scroll-to ranger
tap ranger
tap SoldierPage.equipButton
expect currentSoldierKey ranger
tap partisan
tap SoldierPage.equipButton
tap MissionTab
wait 1
$start
expect-model figures/agent_partisan
expect playerBaseHealth $(agent partisan '.upgradeStats[2][0]')
END
expect_events 2 ".name == \"Agent_Upgrade:$name:1\" or .name == \"Agent_Upgrade:$name:2\""
expect_events 1 '.itemId == "agent_upgrade"'

# While his rifle's model is still on its way, the agent holds a plain one.
new_player "$first"
play <<END
slow loads models/weapons/wren 4
$menu
$open
expect-model weapons/issue/rifle
wait 3
expect-model weapons/wren
END

# The agent turns under the finger, stays where he is held and dropped, and then turns back to face the player.
new_player "$first"
headings=$(play <<END
$menu
$open
$(turntable figures/agent_ranger 720 2260)
END
)
expect_turned "the agent" "$headings"
