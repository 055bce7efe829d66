# Packs, consumables, premium weapons and no-ads, in every language.
. "$(dirname "$0")/../../support/scenario.sh"
. "$(dirname "$0")/../../support/store.sh"

product() { authored variables/store "$1"; }
gold=$(product '.goldProductData[1].amount')
money=$(product '.coinCurrencyPacketData[0].amount')
take_weapon() { buy "$1/TakeButton" && printf 'until tappable LootPage.equipButton\ntap LootPage.equipButton\nuntil hidden LootPage\n'; }

veteran 2
play <<END
$to_store
$(buy "$(product '.goldProductData[1].productKey')")
$collect
$(buy "$(product '.coinCurrencyPacketData[0].productKey')")
$collect
expect money $money
$(buy Consumables/medkit)
$collect
expect gold $((gold - $(product '.consumableProductData[1].price')))
expect reviveKitAmount $(product '.consumableProductData[1].amount')
$(take_weapon sovereign)
expect currentSniperKey sovereign
until active WeaponsHeader 0
$(take_weapon tempest)
until inactive WeaponsHeader 0
$(buy NoAds/TakeButton)
until inactive NoAds 0
tap MissionTab
until page MissionPage
until inactive NoAdsButton 0
END
expect_events 1 ".itemId == \"buy_gold\" and .amount == $gold and .balance == $gold"
expect_events 1 ".itemId == \"buy_cash\" and .amount == $money"
expect_events 1 '.itemId == "buy_consumable"'
expect_saved store_save_data .hasNoAds true

# With consumables switched off there is nothing to pay for in vain.
remote_config '{"B_CONSUMABLE_ENABLED":false}'
play <<END
$to_store
until inactive Consumables 0
until inactive WeaponsHeader 0
END

# Nor when a configuration that arrives late switches them off under the open store; switched on, they come back.
grenades=$(product '.consumableProductData[0].amount')
play --remote-config "$scratch/late.json" <<END
$to_store
until active Consumables 0
remote B_CONSUMABLE_ENABLED false
until inactive Consumables 5
until inactive ConsumablesHeader 0
set consumableEnabled true
until active Consumables 0
$(buy Consumables/grenade)
$collect
expect grenadeAmount $grenades
END

for language in French German Spanish; do
    fresh_data
    veteran 10 1000
    play <<END
language $language
advance-to SoldierOfferPage/TakeButton
expect-fits
advance-to NoAdsOfferPage/TakeButton
expect-fits
$to_store
$(for shelf in NoAds Crates GoldPacks Consumables Weapons MoneyPacks; do printf 'scroll-to %s\nexpect-fits\n' $shelf; done)
$(buy EliteCrate)
until tappable ChestPage.tapToContinueButton
expect-fits
END
done

# The menu's no-ads button leads to its offer.
fresh_data
veteran 2
play <<END
advance-to NoAdsButton
tap NoAdsButton
until page NoAdsOfferPage
END
