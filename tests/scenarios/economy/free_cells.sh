# Each free cell pays once, counts down and is ready again later. The tab's badge and the reminders follow.
. "$(dirname "$0")/../../support/scenario.sh"
. "$(dirname "$0")/../../support/store.sh"

amount=$(authored variables/store .freeMoneyAmount)
longest=$(authored variables/store '[.freeMoneyInterval, .freeCrateInterval, .freeConsumableInterval] | max')
minutes_left=$(authored variables/store '.freeMoneyInterval / 60 - 1')
claim() { echo "until active $1/AdViewParent/Ready" && buy "$1"; }
# Opens the store and takes the free cash.
take_cash() { printf '%s\n' "$to_store" "$(claim FreeMoney)" "$collect"; }

veteran 2
play <<END
$to_store
until active StoreTab/Indicator 0
adverts close
$(claim FreeMoney)
wait 1
expect money 0
adverts reward
$(claim FreeMoney)
$collect
expect money $amount
wait 2
expect-text $minutes_left:5
until inactive FreeMoney/AdViewParent 0
$(claim FreeConsumable)
$collect
expect grenadeAmount 3
until active StoreTab/Indicator 0
$(claim FreeCrate)
$close_chest
until page StorePage
until inactive StoreTab/Indicator 2
background
END
expect_equal "the reminders" "$(jq '[.scheduled[] | select(.text | test("store"))] | length' "$data/notifications.json")" 2

for cell in FreeMoney FreeConsumable FreeCrate; do
    expect_exit 1 play <<END
$to_store
scroll-to $cell
until active $cell/Countdown 1
echo locked
until tappable $cell 2
END
    expect_equal "$cell after a restart" "$(cat "$scratch/out")" locked
done

play <<END
$to_store
until inactive StoreTab/Indicator 0
clock +$longest
until active StoreTab/Indicator 2
set money 0
set grenadeAmount 0
$(claim FreeMoney)
$collect
expect money $amount
$(claim FreeConsumable)
$collect
expect grenadeAmount 3
$(claim FreeCrate)
until page ChestPage
END

# A clock set back a year, while running or between two starts, locks a cell for its interval at most, and the badge
# and the reminder follow.
interval=$(authored variables/store .freeMoneyInterval)
year=31536000
fresh_data
veteran 2
play --now 2026-01-05T12:00:00 <<END
$(take_cash)
clock -$year
wait 2
expect-text $minutes_left:5
clock +$interval
until active FreeMoney/AdViewParent/Ready 2
END
play --now 2025-01-06T12:00:00 <<<"$(take_cash)"
play --now 2024-01-05T12:00:00 <<END
$to_store
scroll-to FreeMoney
wait 2
expect-text $minutes_left:
background
END
expect_equal "the reminders' days" \
    "$(jq -c '[.scheduled[] | select(.text | test("store")) | .fireTime[:10]] | unique' "$data/notifications.json")" \
    '["2024-01-05"]'

# In a level, where no cell or badge keeps the times near, the reminders still follow a clock set back.
fresh_data
veteran 2
play --now 2026-01-05T12:00:00 <<END
$(take_cash)
tap MissionTab
advance-to MissionPage.playButton
tap MissionPage.playButton
until var characterState Cover
clock -$year
wait 2
background
END
expect_equal "the reminders' days after a level" \
    "$(jq -c '[.scheduled[] | select(.text | test("store")) | .fireTime[:10]] | unique' "$data/notifications.json")" \
    '["2025-01-05"]'

# Back from the background after its time, a cell is ready at once, where it went on counting for up to a second.
fresh_data
veteran 2
play --now 2026-01-05T12:00:00 <<END
$(take_cash)
background
wait $interval
foreground
wait 0.05
tap FreeMoney
$collect
expect money $((2 * amount))
END

# A countdown reads every second at 50 frames a second, whose frames add up to a hair under a second, and on uneven
# frames, where one drawn again a second after each drawing skipped a second now and then.
for frames in "1/50 0" "1/45 0.5"; do
    fresh_data
    veteran 2
    play --seed 3 --frame-seconds "${frames% *}" --frame-jitter "${frames#* }" <<END
$(take_cash)
scroll-to FreeMoney
ui-log $scratch/cell_ui.jsonl
wait 100
END
    expect_every_second "$scratch/cell_ui.jsonl" FreeMoney/Foot/Countdown/RemainingTimeText 100
done
