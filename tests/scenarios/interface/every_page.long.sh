# Every page and pop-up is reached by taps, and its texts exist and fit, in each of $LANGUAGES.
# scripts/page_sheet makes its picture from this. $TOURS may name some of the functions below, to run those alone.
. "$(dirname "$0")/../../support/roster.sh"

# tour <<< SCRIPT, in which `look NAME [SECONDS]` lets the screen settle and examines it.
tour() {
    { echo "language $language" && cat; } |
        awk '$1 == "look" { print "wait " ($3 == "" ? 1 : $3) "\nshot " $2 ".png\npages\nexpect-fits"; next } 1' |
        play_with_shots --now 2026-01-05T21:00:00 >>"$scratch/seen" 2>"$scratch/err" || fail "$language: $(cat "$scratch/err")"
    ! grep "missing text" "$scratch/err" || fail "$language lacks texts"
}

# switch REMOTE_KEY VALUE
switch() { remote_config "$(jq ".$1 = $2" "$data/remote_config.json")"; }

first_run() {
    fresh_data
    tour <<'END'
look start_loading 0.1
until page TutorialPage
look start_orders 4
until var characterState Cover
look start_lesson 3
fight head until currentWeaponType Sniper
until var characterState Cover
look start_scope_lesson 0.5
fight head until characterState Aim
look start_scope 0.5
fight
until page TutorialPage
look start_landing 4.9
END
    new_player 3 50000
    save weapon_data '{"availableWeapons":[{"key":"wren","level":1,"cardCount":50}]}'
    tour <<'END'
fail loads MenuScene
until page MessagePanel
look start_retry
tap MessagePanel.retryButton
until page PointerView
look start_menu_lesson 3
advance-to LeagueTab
tap LeagueTab
look start_locked_tab 0.4
END
}

settings() {
    new_player 40
    tour <<END
advance-to RatingButton
look settings_rating
tap RatingButton
look settings_review
tap ReviewDialog/Star[3]
tap SendButton
advance-to MissionPage.settingsButton
tap MissionPage.settingsButton
look settings
tap PausePage.languagePanelButton
look settings_language
tap LanguagePanel.resumeButton
until hidden LanguagePanel
tap PrivacyPolicyButton
look settings_privacy
tap AllowButton
wait 1
$(printf 'tap Signature\n%.0s' {1..10})
look settings_developer
END
    new_player 40
    tour <<'END'
review fail
advance-to RatingButton
tap RatingButton
look settings_no_link
END
}

mission() {
    new_player 9 5000 100
    save weapon_data '{"weaponUnlockStep":80,"availableWeapons":[{"key":"terrier"}]}'
    switch B_UPGRADE_SUGGESTION_ENABLED false
    tour <<END
$menu
level-pop-ups TryWeaponUpsell
tap MissionPage.playButton
look mission_loading 0.3
until tappable TryWeaponPanel.skipButton
look mission_trial 2
tap TryWeaponPanel.rewardedButton
until tappable TryWeaponPanel.continueButton
look mission_trial_taken
tap TryWeaponPanel.continueButton
fight head until characterState Cover
set playerCoverTime 1000
look mission_cover
tap GameHudManager.pauseButton
look mission_pause
tap PausePage.resumeButton
offer-bullets Explosive
until tappable SpecialBulletUpsellPage.freeSkipButton
look mission_bullets
tap SpecialBulletUpsellPage.collectButton
look mission_bullets_taken
tap SpecialBulletUpsellPage.tapToContinueButton
wait 1
offer-bullets Elemental
look mission_elements
tap FireCard
look mission_elements_taken
tap ElementalBulletPage.continueButton
fight head
until tappable ResultPanel.continueButton
look result
tap ResultPanel.continueButton
until page WeaponUpsellPage
look result_keep_weapon 3
tap WeaponUpsellPage.noThanksButton
until tappable WeaponUnlockPage.buyButton
look result_unlock 2
END
    new_player 24 5000 100
    switch B_UPGRADE_SUGGESTION_ENABLED false
    tour <<END
$menu
set cashMultiplierType 0
tap MissionPage.playButton
advance-to GameHudManager.pauseButton
set headshotDamageBoost 1000
fight head
until tappable ResultPanel.continueButton
look result_with_league
tap ResultPanel.continueButton
until page WeaponUnlockPage
look result_next_weapon 2
advance-to-page LeagueProgressionPage
look league_climb 3
END
    new_player 65
    switch B_ENERGY_SYSTEM_ENABLED true
    switch B_UNLIMITED_ENERGY_ENABLED false
    tour <<END
$menu
look menu_with_energy
set currentEnergy 0
tap MissionPage.playButton
until page EnergyStorePage
look menu_energy_store 2
advance-to MissionPage.playButton
set currentEnergy 5
tap MissionPage.playButton
look menu_outgunned 2
tap UpgradeSuggestionPage.playButton
fight exposed
until page RevivePanel
look mission_revive 2
advance-to MissionFailPanel.restartButton
look mission_failed
END
}

showpieces() {
    new_player 8
    save store_save_data '{"hasNoAds":false}'
    switch B_BANNER_ADS_ENABLED true
    switch B_CHESTROOM_ENABLED true
    switch B_UPGRADE_SUGGESTION_ENABLED false
    tour <<END
$menu
mission $(tr -d '\n' <<<'{ "template": "levels/defense/level", "position": [0, 0, 52], "with": { "hold": "levels/defense/gun",
  "waves": [ { "enemyCount": 2 }, {} ], "covers": [ { "template": "levels/defense/post", "position": [0, 0, 18] } ] },
  "children": [ { "template": "props/key_crate", "position": [-1, 4, 18] } ] }')
tap MissionPage.playButton
fight head until waveIndex 1
look mission_defense 0.5
shoot KeyCrate/Crate until fireEvent
until page KeyLootView 5
look mission_key 0.5
END
}

roster() {
    new_player 14 3000 20
    save weapon_data '{"unlockedWeaponKeys":["terrier"],"availableWeapons":[{"key":"wren","level":2,"cardCount":50}]}'
    tour <<END
$menu
tap WeaponTab
look armory 2
tap thresher
look armory_offer
scroll-to terrier
tap terrier
look armory_buy
tap SniperTab
wait 1
scroll-to vesper
tap vesper
look armory_pass_weapon
tap MachineGunTab
wait 1
scroll-to millstone
tap millstone
look armory_locked
tap SoldierTab
look agents 2
tap partisan
look agents_buy
END
    new_player 14
    save BaseBuildingSaveData '{"baseBuildingCurrency":999999}'
    tour <<END
$menu
tap BaseButton
look base 2
press 720 520
wait 15
release
clock +864000
look base_built 10
tap BaseBuildingStorage.openRewardPanelButton
look base_income
END
}

store() {
    new_player 10 0 5000
    save store_save_data '{"hasNoAds":false}'
    tour <<END
advance-to SoldierOfferPage/TakeButton
look offer_agent 2
advance-to NoAdsOfferPage/TakeButton
look offer_no_ads 2
advance-to MissionPage.playButton
look menu_with_offers
tap premium_pack
look offer_weapon 2
tap WeaponOfferPage/TakeButton
look offer_loot 3
advance-to StoreTab
tap StoreTab
look store_1
scroll-to Crates
look store_2
scroll-to Weapons
look store_3
scroll-to MoneyPacks
look store_4
scroll-to FreeMoney
adverts manual
tap FreeMoney
look store_video 2
until tappable LootPage.collectButton
look store_loot
tap LootPage.collectButton
until hidden LootPage
scroll-to EliteCrate
tap EliteCrate
until tappable ChestPage.tapToContinueButton
look store_chest 2
END
}

live_events() {
    new_player 21
    switch B_CHESTROOM_ENABLED true
    save ChestRoomSaveData '{"keyAmount":3}'
    tour <<END
advance-to ChestRoomButton
set isTaskSystemEnabled true
tap ChestRoomButton
look vault 2.5
$(printf 'tap Chest[%s]\n' 0 1 2)
look vault_more_keys 2
expect-apart Content/Label MoreKeysButton/Keys
set playerKeyAmount 6
$(printf 'tap Chest[%s]\n' 3 4 5 6 7 8)
until page BigPrizePanel
look vault_big_prize 2
advance-to ProfileButton
tap ProfileButton
look profile
tap ChooseAvatarButton
look profile_portraits
advance-to LeagueTab
tap LeagueTab
look league 2
clock +200000
until page LeagueResultPage
look league_result
advance-to TaskButton
raise moneyEarnEvent 9999
raise taskMoneyEarnEvent 9999
look menu_with_events 0.9
tap TaskButton
look tasks 8
advance-to BattlePassButton
tap BattlePassButton
look pass_missions
tap RewardsTab
look pass_rewards
tap PremiumButton
look pass_offer 3
END
    # With no weapon left to win, the big prize is money.
    edit_saved weapon_data ".availableWeapons = $(authored variables/weapons '.weaponModels | map({key})')"
    edit_saved ChestRoomSaveData '.keyAmount = 9'
    tour <<END
advance-to ChestRoomButton
tap ChestRoomButton
wait 2.5
$(printf 'tap Chest[%s]\n' {0..8})
look vault_money_prize 2
END
}

for language in ${LANGUAGES:-English French German Spanish}; do
    for part in ${TOURS:-first_run settings mission showpieces roster store live_events}; do $part; done
done

[ -n "${TOURS:-}" ] || for template in "$content"/templates/*{Page,Panel}.json; do
    grep -q "$(basename "$template" .json)\"" "$scratch/seen" || fail "the tour leaves out $(basename "$template")"
done
