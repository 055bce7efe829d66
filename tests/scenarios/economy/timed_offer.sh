# An offer starts, pops up at its cadence, expires, renews, and can be taken only once.
. "$(dirname "$0")/../../support/skirmish.sh"
. "$(dirname "$0")/../../support/store.sh"

offer() { authored data/systems/OfferConfig ".offers[] | select(.offerKey == \"premium_pack\").$1"; }
expiry() { saved offer_data '.[0].expireDate[:10]'; }
remote_config '{"S_OFFER_CONFIG":"{\"OfferConfig\":[{\"OfferKey\":\"premium_pack\",\"StartLevel\":1,\"Frequency\":3}]}"}'

small_missions=$(skirmish Rifle | grep '^mission')
win="$deploy
fight head"
popped_up='advance-to WeaponOfferPage/SkipButton
expect-text Skip
tap WeaponOfferPage/SkipButton'

veteran 1
play --now 2026-01-05T12:00:00 <<END
$small_missions
advance-to MissionPage.playButton
expect availableOffers []
$win
$popped_up
advance-to MissionPage.playButton
expect-text Premium Pack

# The menu's label opens it to be closed, and a tap beside it closes it as well, leaving it on sale.
tap premium_pack
until page WeaponOfferPage
expect-text Close
press 40 200
release
until hidden WeaponOfferPage
expect-text Premium Pack

# The countdown goes on after a change of tabs.
tap StoreTab
until page StorePage
tap MissionTab
until page MissionPage
clock +7200
wait 1.1
expect-text 21:5
clock +79200
until active premium_pack/LastChance 2
END
expect_equal "the expiry" "$(expiry)" 2026-01-06

# It is renewed at a start-up, and pops up at every one. After a win it does so only at mission 4, 7, 10...
for exit_code in 1 0; do
    expect_exit $exit_code play --now 2026-01-09T12:00:00 <<END
$small_missions
$popped_up
$win
$popped_up
END
done
expect_saved progression_data .currentMissionIndex 4
expect_equal "the renewed expiry" "$(expiry)" 2026-01-10

# All of it is saved at the tap.
edit_saved player_data '.money = 0 | .gold = 0'
cp -r "$data" "$scratch/before"
play --now 2026-01-09T13:00:00 <<END
advance-to WeaponOfferPage/TakeButton
tap WeaponOfferPage/TakeButton
until page LootPage
kill
END
expect_saved offer_data . '[]'
expect_saved store_save_data .hasNoAds true
expect_saved player_data ".money > $(offer money) and .money < 2 * $(offer money) and .gold >= $(offer gold)" true
expect_saved weapon_data "[.availableWeapons[].key, .unlockedWeaponKeys[] | select(. == \"$(offer weaponKey)\")] | length" 2
play --now 2026-01-09T14:00:00 <<END
advance-to MissionPage.playButton
expect availableOffers []
END

# Taken from the store, it leads through the loot and the chest to the Mission tab.
rm -r "$data" && mv "$scratch/before" "$data"
play --now 2026-01-09T13:00:00 <<END
$to_store
$(buy StorePage/premium_pack/TakeButton)
until page WeaponOfferPage
expect-text Close
tap WeaponOfferPage/TakeButton
until tappable LootPage.equipButton
tap LootPage.equipButton
$close_chest
until page MissionPage
expect currentRifleKey $(offer weaponKey)
expect availableOffers []
END

# A clock set back a year, while running or before a start, leaves an offer no longer than it lasts.
for case in "2026-01-10T13:00:00 -31536000" "2027-01-10T13:00:00 -0"; do
    read -r saved_end shift <<<"$case"
    fresh_data
    remote_config '{"S_OFFER_CONFIG":"{\"OfferConfig\":[{\"OfferKey\":\"premium_pack\",\"StartLevel\":1,\"Frequency\":3}]}"}'
    veteran 4
    save offer_data "[{\"offerKey\":\"premium_pack\",\"expireDate\":\"$saved_end\"}]"
    play --now 2026-01-09T13:00:00 <<END
advance-to MissionPage.playButton
expect-text Premium Pack
clock $shift
wait 1.1
clock +$(($(offer duration) * 60))
until active premium_pack/LastChance 2
END
done
