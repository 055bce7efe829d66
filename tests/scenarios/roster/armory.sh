# Buying, equipping and upgrading weapons.
. "$(dirname "$0")/../../support/roster.sh"

open='tap WeaponTab
until page ArmoryPage
wait 1.2'
price=$(weapon terrier .price)
upgrade=$(authored data/systems/WeaponSystem .upgradeStartPriceCards)

# A purchase equips at once, and reaches the disk together with its price.
new_player 5 $((price + upgrade))
save weapon_data '{"unlockedWeaponKeys":["terrier","millstone"]}'
play <<END
$menu
$open
expect-fits
tap UpgradeView.cardButton
expect-text Not enough cards
scroll-to badger
tap badger
expect-model weapons/wren
scroll-to terrier
tap terrier
wait 0.5
expect-model weapons/terrier
tap ArmoryTabView.buyButton
kill
END
expect_saved player_data .money "$upgrade"
expect_saved weapon_data .currentRifleKey terrier

# One upgrade for money, one for a video that is closed early and then watched; the next mission uses the result.
edit_saved weapon_data '(.availableWeapons[] | select(.key == "terrier") | .cardCount) = 50'
play <<END
$menu
$open
tap ArmoryPage.upgradePointTarget
expect money 0
adverts close
tap UpgradeView.rewardedButton
wait 1
expect-text Lv. 2
# The button goes on telling whether another video is ready.
adverts none
until active UpgradeBlock/RewardedButton/Loading 2
adverts reward
until active UpgradeBlock/RewardedButton/Ready 2
tap UpgradeView.rewardedButton
wait 1
expect-text Lv. 3
tap wren
tap ArmoryTabView.equipButton
expect currentRifleKey wren
tap terrier
tap ArmoryTabView.equipButton
tap MissionTab
wait 1
$start
expect-model weapons/terrier
expect bulletCount $(weapon terrier '.upgradeStats[2][1]')
fight head until currentKillCount 1
expect shotDamage $(weapon terrier '.upgradeStats[2][0]')
END
expect_events 1 ".itemId == \"weapon_upgrade\" and .amount == $upgrade and .balance == 0"
expect_events 1 '.itemId == "weapon_upgrade"'

# Too little gold leads to the store; a weapon paid in gold is reported as soft currency.
play <<END
$menu
$open
tap MachineGunTab
wait 1.2
scroll-to millstone
tap millstone
tap ArmoryTabView.buyButton
until page StorePage
tap StorePage.backButton
until hidden StorePage
set gold $(weapon millstone .price)
tap ArmoryTabView.buyButton
expect currentMachineGunKey millstone
expect gold 0
END
expect_events 1 '.itemId == "weapon_unlock" and .currency == "soft" and .itemType == "gold"'

# A premium weapon that was taken in the store is not offered again.
play <<END
$menu
$open
tap MachineGunTab
wait 1.2
scroll-to tempest
tap tempest
tap ArmoryTabView.buttonPremium
until page StorePage
wait 2
scroll-to WeaponProductItem[1].takeButton
tap WeaponProductItem[1].takeButton
until tappable LootPage.equipButton
tap LootPage.equipButton
until tappable StorePage.backButton
tap StorePage.backButton
until tappable UpgradeView.cardButton 2
expect currentMachineGunKey tempest
END

# A weapon on offer leads to its offer.
new_player 14
play <<END
$menu
$open
tap thresher
tap ArmoryTabView.buttonOffer
until page WeaponOfferPage
until hidden ArmoryPage
END

# The free crate leads back to the armory.
play <<END
$menu
$open
tap ChestRewardedItem.rewardedButton
until page ChestPage
until hidden ArmoryPage
advance-to SniperTab
END

# The bar under the preview follows the selected weapon's model while it loads, and goes with another selection.
new_player 5
save weapon_data '{"unlockedWeaponKeys":["terrier"]}'
play <<END
slow loads models/weapons/terrier 1
$menu
$open
expect-model weapons/wren
tap terrier
until active DownloadingInfo 0.3
tap wren
wait 0.3
until inactive DownloadingInfo 0
tap terrier
until active DownloadingInfo 0.3
until inactive DownloadingInfo 1
expect-model weapons/terrier
END

# The preview turns under the finger, stays where it is held and dropped, and then swings on by itself.
new_player 5
headings=$(play <<END
$menu
$open
$(turntable weapons/wren 720 2430)
END
)
expect_turned "the weapon" "$headings"

# The last upgrade leaves the block at its maximum, with nothing more to buy.
new_player 5 99999
play <<<"$menu"
edit_saved weapon_data '(.availableWeapons[] | select(.key == "wren")) |= (.level = 9 | .cardCount = 9999)'
play <<END
$menu
$open
expect-text Lv. 9
tap ArmoryPage.upgradePointTarget
wait 1.5
expect-text Max level
expect-text Lv. 10
expect-fits
END
expect_saved weapon_data '.availableWeapons[] | select(.key == "wren") | .level' 10
expect_exit 1 play <<END
$menu
$open
until tappable ArmoryPage.upgradePointTarget 1
END
