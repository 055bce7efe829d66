# A weapon is lent for one level, and taken back whichever way that level ends.
. "$(dirname "$0")/../../support/roster.sh"

# With the other rifle owned, the offer is always the same weapon.
candidate() {
    new_player 1
    save weapon_data '{"availableWeapons":[{"key":"wren","level":3},{"key":"magpie"}],"unlockedWeaponKeys":["terrier","longacre","harrow"],
                       "weaponUnlockStep":'"${1:-0}"'}'
}
offer="$menu
level-pop-ups TryWeaponUpsell
tap MissionPage.playButton
until tappable TryWeaponPanel.skipButton"
borrow="$offer
wait 2
expect-fits
expect-text +$(($(weapon badger '.upgradeStats[2][0]') - $(weapon wren '.upgradeStats[2][0]')))
tap TryWeaponPanel.rewardedButton
until tappable TryWeaponPanel.continueButton
tap TryWeaponPanel.continueButton
fight head until characterState Cover
expect-model weapons/badger
expect bulletCount $(weapon badger '.upgradeStats[2][1]')"
expect_returned() {
    expect_saved weapon_data '[.currentRifleKey, ([.availableWeapons[].key, .unlockedWeaponKeys[]] | index("badger"))]' '["wren",null]'
    expect_saved TryWeaponSaveData .isTryingWeapon false
}

candidate
play <<END
$borrow
$win
until page WeaponUpsellPage
expect currentRifleKey wren
tap WeaponUpsellPage.noThanksButton
advance-to MissionPage.playButton
END
expect_returned

candidate
play <<END
$borrow
kill
END
expect_saved weapon_data .currentRifleKey badger
play <<<"$menu"
expect_returned

# Skipping while the page is still opening starts the level with his own weapon.
candidate
play <<END
$offer
tap TryWeaponPanel.skipButton
fight head until characterState Cover
expect-model weapons/wren
END
expect_returned

# A video closed early lends nothing, and the button goes on telling whether another one is ready.
candidate
play <<END
$offer
adverts close
tap TryWeaponPanel.rewardedButton
wait 1
expect isTryingWeapon false
adverts none
until active TryWeaponPanel/RewardedButton/Loading 2
adverts reward
until active TryWeaponPanel/RewardedButton/Ready 2
tap TryWeaponPanel.rewardedButton
until tappable TryWeaponPanel.continueButton
END

# A trial that needs no video cannot be declined.
candidate
play_with_shots <<END
$menu
free-trials
level-pop-ups TryWeaponUpsell
tap MissionPage.playButton
until tappable TryWeaponPanel.tryButton
until inactive TryWeaponPanel/SkipButton 0
until inactive TryWeaponPanel/RewardedButton 0
wait 2
shot free_trial.png
tap TryWeaponPanel.tryButton
until tappable TryWeaponPanel.continueButton
tap TryWeaponPanel.continueButton
fight head until characterState Cover
expect-model weapons/badger
END

# He may keep it for nothing. When it is also the weapon that this win unlocks, it is not sold to him again.
candidate 80
play <<END
$borrow
$win
until tappable WeaponUpsellPage.takeButton
tap WeaponUpsellPage.takeButton
until tappable LootPage.equipButton
tap LootPage.equipButton
until tappable WeaponUnlockPage.continueButton
tap WeaponUnlockPage.equipButton
advance-to MissionPage.playButton
END
expect_saved weapon_data '[.currentRifleKey, (.availableWeapons[] | select(.key == "badger") | .level), (.unlockedWeaponKeys | indices("badger") | length)]' '["badger",1,1]'
