# Winning unlocks the next weapon.
. "$(dirname "$0")/../../support/roster.sh"

# win_to PERCENT: a mission, and the unlock page after it.
win_to() {
    printf '%s\n' "$start" "$win" 'until page WeaponUnlockPage' "expect-text $(($1 - 20))%" 'wait 1.2' "expect-text $1%"
}
back='advance-to MissionPage.playButton'

# Five wins, across a restart. The first weapon is free, and is left for the player to equip.
new_player 1
play <<END
$menu
$(win_to 20)
$back
$(win_to 40)
kill
END
play <<END
$menu
$(win_to 60)
$back
$(win_to 80)
$back
$(win_to 100)
until tappable WeaponUnlockPage.activeContinueButton
expect-fits
expect equipTutorial true
expect currentRifleKey wren
END
expect_saved weapon_data '[.weaponUnlockStep, .availableWeapons[3].key, .unlockedWeaponKeys[3:]]' '[0,"terrier",["terrier"]]'
expect_events 1 '.name == "Weapon_Unlock:progression:7:terrier"'
expect_events 1 '.name == "unlocked_1_weapon"'

# The free one is his with the win: the game killed or left on the result screen does not lose it, and the armory
# does not sell it to him afterwards.
for leave in kill ''; do
    new_player 1
    save weapon_data '{"weaponUnlockStep":80}'
    play <<END
$menu
$start
fight head
until tappable ResultPanel.continueButton
$leave
END
    expect_saved weapon_data '[.weaponUnlockStep, .availableWeapons[3].key]' '[0,"terrier"]'
    play <<END
$menu
tap WeaponTab
until page ArmoryPage
wait 1.2
scroll-to terrier
tap terrier
until tappable ArmoryTabView.equipButton 1
tap ArmoryTabView.equipButton
END
    expect_saved weapon_data .currentRifleKey terrier
done

# nearly_unlocked [MONEY]
nearly_unlocked() {
    new_player 1 "${1:-0}"
    save weapon_data '{"weaponUnlockStep":80,"availableWeapons":[{"key":"terrier"}]}'
}

# Later ones cost their price,
nearly_unlocked
play <<END
$menu
$(win_to 100)
until tappable WeaponUnlockPage.buyButton
set money 0
tap WeaponUnlockPage.buyButton
expect-text Not enough cash
set money $(weapon longacre .price)
tap WeaponUnlockPage.buyButton
tap WeaponUnlockPage.equipButton
kill
END
expect_saved player_data .money 0
expect_saved weapon_data .currentSniperKey longacre

# or a video. One closed early gives nothing, and the button goes on telling whether another one is ready.
nearly_unlocked
play <<END
$menu
set shouldUnlockWeaponWithRV true
$(win_to 100)
until tappable WeaponUnlockPage.unlockWithRVButton
adverts close
tap WeaponUnlockPage.unlockWithRVButton
wait 1
expect-text Skip
adverts none
until active UnlockWithRVButton/Loading 2
adverts reward
until active UnlockWithRVButton/Ready 2
tap WeaponUnlockPage.unlockWithRVButton
until tappable WeaponUnlockPage.continueButton
$back
END
expect_saved weapon_data '[.currentSniperKey, .availableWeapons[-1].key]' '["heron","longacre"]'
expect_events 1 '.name == "Weapon_Unlock:progression:3:longacre"'

# Skipped, it stays unowned and for sale in the armory, and the page goes on to the next weapon.
nearly_unlocked
play <<END
$menu
$(win_to 100)
until tappable WeaponUnlockPage.skipItButton
tap WeaponUnlockPage.skipItButton
until hidden WeaponUnlockPage
$back
$(win_to 20)
kill
END
expect_saved weapon_data '[.currentSniperKey, ([.availableWeapons[].key] | index("longacre")), (.unlockedWeaponKeys | index("longacre") != null)]' '["heron",null,true]'
play <<END
$menu
set money $(weapon longacre .price)
tap WeaponTab
until page ArmoryPage
tap SniperTab
scroll-to longacre
tap longacre
until tappable ArmoryTabView.buyButton 1
tap ArmoryTabView.buyButton
kill
END
expect_saved weapon_data .currentSniperKey longacre
