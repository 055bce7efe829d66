# The store as a pop-up opens on the section asked for, closes again, and becomes the tab once a crate has been opened.
. "$(dirname "$0")/../../support/scenario.sh"
. "$(dirname "$0")/../../support/store.sh"

pop_up='until tappable sovereign
tap sovereign
until tappable ArmoryTabView.buttonPremium
tap ArmoryTabView.buttonPremium
until page StorePage
until tappable tempest/TakeButton 0'

veteran 13 1000
play <<END
advance-to WeaponTab
tap WeaponTab
until page ArmoryPage
tap TabButtonItem[1].image
wait 1
scroll-to sovereign
$pop_up
tap StorePage.backButton
until hidden StorePage
until page ArmoryPage 0
$pop_up
$(buy MediumCrate)
$close_chest
until page StorePage
until inactive StorePage/CloseButton 0
expect currentNavbarIndex 0
until tappable MissionTab
tap MissionTab
until hidden StorePage
until page MissionPage
END
