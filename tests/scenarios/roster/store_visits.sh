# The ways from the roster's pages into the offers and the store, and back.
. "$(dirname "$0")/../../support/roster.sh"
. "$(dirname "$0")/../../support/store.sh"

offered() { authored data/systems/OfferConfig ".offers[] | select(.offerKey == \"$1\").$2"; }
commando=$(offered starter_pack soldierKey) gun=$(offered premium_pack weaponKey)
equip='until tappable LootPage.equipButton
tap LootPage.equipButton'

# The agent page and the armory lead to the offer that holds the selected item.
new_player 13
play_with_shots <<END
$menu
tap SoldierTab
until page SoldierPage
wait 1.2
$(buy "$commando")
tap SoldierPage.buttonOffer
until tappable SoldierOfferPage/SkipButton
tap SoldierOfferPage/SkipButton
until tappable SoldierPage.buttonOffer
tap SoldierPage.buttonOffer
until page SoldierOfferPage
shot agent_offer.png
tap SoldierOfferPage/TakeButton
until page LootPage
wait 1
shot agent_loot.png
$equip
$close_chest
until tappable MissionPage.playButton
expect currentSoldierKey $commando

tap WeaponTab
until page ArmoryPage
wait 1.2
$(buy "$gun")
tap ArmoryTabView.buttonOffer
until tappable WeaponOfferPage/TakeButton
tap WeaponOfferPage/TakeButton
$equip
$close_chest
until tappable MissionPage.playButton
expect currentRifleKey $gun
END

# A weapon taken in the store that a lack of money opened shows in the armory at once.
new_player 13
save weapon_data '{"unlockedWeaponKeys":["longacre"]}'
play <<END
$menu
tap WeaponTab
until page ArmoryPage
tap TabButtonItem[1].image
wait 1.2
$(buy longacre)
tap ArmoryTabView.buyButton
until page StorePage
$(buy StorePage/sovereign/TakeButton)
$equip
until tappable StorePage.backButton
tap StorePage.backButton
until active ArmoryPage/sovereign/EquipCheck 1
END

# Over the Mission tab the store's back button takes the place of the profile badge. Taking an offer closes the store.
new_player 20
remote_config '{"B_NEW_TUTORIAL_ENABLED":false}'
play_with_shots <<END
$menu
until page ProfileView
shot menu.png
tap LoadoutPanelView.grenadeItem
until page StorePage
until hidden ProfileView 1
shot pop_up.png
tap StorePage.backButton
until page ProfileView 1
until hidden StorePage
tap LoadoutPanelView.grenadeItem
until page StorePage
$(buy StorePage/premium_pack/TakeButton)
until tappable WeaponOfferPage/TakeButton
tap WeaponOfferPage/TakeButton
$equip
until tappable ChestPage.tapToContinueButton
wait 1
shot chest.png
$close_chest
until hidden StorePage 1
until tappable MissionPage.playButton 1
until page ProfileView 1
END
