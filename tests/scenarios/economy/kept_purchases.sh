# What is taken or bought in the store is on disk at once: a crash just after it loses nothing.
. "$(dirname "$0")/../../support/scenario.sh"
. "$(dirname "$0")/../../support/store.sh"

pack=$(authored variables/store '.goldProductData[2]')
medkits=$(authored variables/store '.consumableProductData[] | select(.key == "medkit")')

veteran 10
play <<END
$to_store
$(buy NoAds/TakeButton)
wait 0.5
kill
END
expect_saved store_save_data .hasNoAds true

play <<END
$to_store
$(buy "$(jq -r .productKey <<<"$pack")")
wait 0.5
kill
END
expect_saved player_data .gold "$(jq .amount <<<"$pack")"

play <<END
$to_store
$(buy Consumables/medkit)
wait 0.5
kill
END
expect_saved player_data .gold "$(jq "$(jq .amount <<<"$pack") - .price" <<<"$medkits")"
expect_saved player_data .reviveKitAmount "$(jq .amount <<<"$medkits")"
