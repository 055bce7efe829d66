# The loadout's shortcuts, and the advice to upgrade.
. "$(dirname "$0")/../../support/roster.sh"

new_player 1
play <<END
$(skirmish Sniper | grep '^mission')
advance-to MissionPage.playButton
expect-fits
expect-text Sniper rifle
tap LoadoutPanelView.soldierItem
tap LoadoutPanelView.medkitItem
until hidden SoldierPage 0
until hidden StorePage 0
tap LoadoutPanelView.weaponItem
until page ArmoryPage
until hidden LoadoutPanelView
expect-model weapons/heron
tap MissionTab
until page LoadoutPanelView
remote B_LOADOUT_ENABLED false
until hidden LoadoutPanelView 2
# Switched on again under another tab, the summary keeps off that tab's page and waits for the Mission tab.
tap WeaponTab
until page ArmoryPage
tap MissionTab
until page MissionPage
tap WeaponTab
until page ArmoryPage
remote B_LOADOUT_ENABLED true
until var loadoutEnabled true 5
wait 1
until hidden LoadoutPanelView 0
tap MissionTab
until page LoadoutPanelView
tap WeaponTab
until page ArmoryPage
until hidden LoadoutPanelView
remote B_LOADOUT_ENABLED false
until var loadoutEnabled false 5
tap MissionTab
until page MissionPage
remote B_LOADOUT_ENABLED true
until page LoadoutPanelView 2
# Switched off and on again while the tab stays open, the summary comes back each time.
remote B_LOADOUT_ENABLED false
until hidden LoadoutPanelView 2
remote B_LOADOUT_ENABLED true
until page LoadoutPanelView 2
remote B_LOADOUT_ENABLED false
until hidden LoadoutPanelView 2
remote B_LOADOUT_ENABLED true
until page LoadoutPanelView 2
expect-text Sniper rifle
END

# With his first rifle this late in the campaign, he is warned once on each visit to the tab.
new_player 65
play <<END
$menu
tap LoadoutPanelView.grenadeItem
until tappable StorePage.backButton
tap StorePage.backButton
until tappable MissionPage.playButton
tap MissionPage.playButton
until page UpgradeSuggestionPage
expect-fits
tap UpgradeSuggestionPage.upgradeButton
until page ArmoryPage
tap MissionTab
until tappable MissionPage.playButton
tap MissionPage.playButton
until tappable UpgradeSuggestionPage.playButton
tap UpgradeSuggestionPage.playButton
until page LoadingPanel
END

# Grenades bought through the grenade item show as soon as the store closes.
grenades=$(authored variables/store '.consumableProductData[] | select(.key == "grenade")')
new_player 65 0 "$(jq .price <<<"$grenades")"
play <<END
$menu
expect-text x0
tap LoadoutPanelView.grenadeItem
until tappable grenade
tap grenade
advance-to MissionPage.playButton
expect-text x$(jq .amount <<<"$grenades")
END

# Cards enough for the next level light the upgrade hint of the weapon and the agent, but not at their top level.
rifle=$(weapon wren '.upgradeStats | length') ranger=$(agent ranger '.upgradeStats | length')
for top in 0 1; do
    new_player 20
    save weapon_data "{\"availableWeapons\":[{\"key\":\"wren\",\"level\":$((rifle - 1 + top)),\"cardCount\":50},
        {\"key\":\"heron\"},{\"key\":\"kettle\"}],\"currentRifleKey\":\"wren\"}"
    save agent_data "{\"availableAgentList\":[{\"key\":\"ranger\",\"level\":$((ranger - 1 + top)),\"cardCount\":50}],
        \"currentSoldierKey\":\"ranger\"}"
    shown=$([ "$top" = 1 ] && echo inactive || echo active)
    play <<END
$menu
until $shown LoadoutPanelView/Items/WeaponItem/Level/UpgradeInfo 0
until $shown LoadoutPanelView/Items/SoldierItem/Level/UpgradeInfo 0
END
done
