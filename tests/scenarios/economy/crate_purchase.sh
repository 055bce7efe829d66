# A crate bought with gold: its price, its cards and its event agree, also when the game dies during the opening.
. "$(dirname "$0")/../../support/scenario.sh"
. "$(dirname "$0")/../../support/store.sh"

price=$(authored variables/store '.crateProductData[] | select(.chestKey == "MediumCrate").chestPrice')
crate() { authored data/systems/ChestConfig ".models[] | select(.key == \"MediumCrate\").$1"; }
cards() { saved weapon_data '[.availableWeapons[].cardCount] | add'; }
purchase='.event == "resource" and .itemId == "buy_chest"'

veteran 2 "$price"
money=$(play <<END
$to_store
$(buy LargeCrate)
expect-text Not enough gold
expect gold $price
$(buy MediumCrate)
wait 2
until page ChestPage 0
get money
kill
END
)
expect_events 1 "$purchase and .amount == $price and .balance == 0 and .currency == \"hard\""
expect_equal "the cards" "$(cards)" "$(crate cardCount)"
expect_saved player_data .money "$money"
expect_saved player_data ".gold >= $(crate minGold) and .gold < $(crate maxGold)" true

# A video doubles one of its rewards, once, and the page returns to the store.
fresh_data
veteran 2 "$price"
before=$(play <<END
$to_store
$(buy MediumCrate)
until tappable ClaimX2Button
get money
get gold
get availableWeapons
tap ClaimX2Button
wait 1
get money
get gold
get availableWeapons
$close_chest
until page StorePage
until page NavigationBarView
END
)
totals=$(jq -sc 'map(if type == "array" then map(.cardCount) else [.] end) | [(.[:3] | add), (.[3:] | add)] | transpose' <<<"$before")
expect_equal "the changes" "$(jq -c 'map(select(.[0] != .[1]) | .[1] / .[0])' <<<"$totals")" "[2]"
