# Building a base, and its income.
. "$(dirname "$0")/../../support/roster.sh"

first=$(authored variables/roster .baseBuildingStartLevel)
design() { authored data/systems/BaseBuildingSystem ".baseConfigs[0].$1"; }
total=$((8 * $(design childPrice))) rate=$(design generateRewardAmount) cap=$(design maximumReward)
hold='press 720 520'
open='tap BaseButton
until page BaseBuildingPage'

# A won mission pays building resource, and the page that follows is left only once that is spent.
new_player "$first"
play <<END
$menu
$start
$win
expect baseBuildingCurrency >0
advance-to BaseBuildingFillButton.touchArea
until page PointerView
$hold
until tappable BaseBuildingPage.continueButton 10
release
expect baseBuildingCurrency 0
tap BaseBuildingFillButton.touchArea
expect-text Not Enough Resources!
# A video closed early gives nothing, and the button goes on telling whether another one is ready.
adverts close
tap BaseBuildingFillButton.rewardedResourceButton
wait 1
expect baseBuildingCurrency 0
adverts none
until active RewardedResourceButton/Loading 2
adverts reward
until active RewardedResourceButton/Ready 2
tap BaseBuildingFillButton.rewardedResourceButton
until var baseBuildingCurrency 3000
tap BaseBuildingPage.continueButton
until page MissionPage
until hidden PointerView
END

# The lesson's finger hides while the energy page or the store lies over the button, and comes back when they close.
new_player "$first" 0 45
remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"B_IS_ENABLED":false,"B_ENERGY_SYSTEM_ENABLED":true,"B_UNLIMITED_ENERGY_ENABLED":false,"B_CHESTROOM_ENABLED":false}'
play <<END
$menu
$start
$win
advance-to BaseBuildingFillButton.touchArea
until page PointerView
wait 1.5
tap EnergyView.button
until page EnergyStorePage
until hidden PointerView 1
tap EnergyStorePage.purchaseButton
until page StorePage
wait 1
until hidden PointerView 0
# A crate bought there opens and goes back to the store over the base, not to the store's tab behind the base.
scroll-to MediumCrate
tap MediumCrate
until tappable ChestPage.tapToContinueButton 10
tap ChestPage.tapToContinueButton
until hidden ChestPage
expect currentNavbarIndex -1
until tappable StorePage.backButton 1
tap StorePage.backButton
until hidden StorePage
tap EnergyStorePage.closeButton
until page PointerView 1
tap-pointer
END

# The wheel multiplies the resource as it does the money.
new_player "$first"
play <<END
$menu
$start
$spin
wait 10
END
paid() { events ".itemId == \"$1\"" | jq .amount; }
times=$((1 + $(paid cash_multiplier) / $(paid level_complete)))
range() { authored data/systems/BaseBuildingSystem ".$1Reward * $times"; }
expect_saved BaseBuildingSaveData ".baseBuildingCurrency | . % $times == 0 and . >= $(range min) and . < $(range max)" true

# Holding completes the base and takes no more than it needs.
new_player "$first"
save BaseBuildingSaveData "{\"baseBuildingCurrency\":$((total + 7)),\"nextRewardTime\":\"2026-01-05T12:00:00\"}"
play --now 2026-01-05T12:10:00 <<END
$menu
$open
$hold
until var baseBuildingCurrency 7 15
wait 3
release
expect baseBuildingCurrency 7
expect-text Base 2
expect-model bases/airfield/ground
expect-fits

# The first base pays for the minutes since the game was first started.
expect baseStoredIncome $((10 * rate))
clock +300
wait 1
expect baseStoredIncome $((15 * rate))
tap BaseBuildingStorage.openRewardPanelButton
until page BaseIncomeRewardPage
tap BaseIncomeRewardPage.collectRewardButton
expect money $((15 * rate))
until hidden BaseIncomeRewardPage
tap BaseBuildingStorage.openRewardPanelButton
expect-text No income

clock +864000
wait 10
expect baseStoredIncome $cap
tap BaseBuildingStorage.openRewardPanelButton
until page BaseIncomeRewardPage
adverts close
tap BaseIncomeRewardPage.collectDoubleRewardButton
wait 1
expect baseStoredIncome $cap
# The button goes on telling whether another video is ready.
adverts none
until active DoubleButton/Loading 2
adverts reward
until active DoubleButton/Ready 2
tap BaseIncomeRewardPage.collectDoubleRewardButton
until hidden BaseIncomeRewardPage
tap BaseBuildingPage.previousBaseButton
expect-model bases/camp/ground
until tappable BaseBuildingPage.nextBaseButton 1
tap BaseBuildingPage.nextBaseButton
expect-model bases/airfield/ground
until tappable BaseBuildingFillButton.touchArea 1
kill
END
expect_saved player_data .money $((15 * rate + 2 * cap))
expect_saved BaseBuildingSaveData '[.currentBase.key, .currentBase.ID, .rewardAmount]' '["airfield",1,0]'

# A clock set back a year holds the income back by one step at most.
new_player "$first"
save BaseBuildingSaveData '{"currentBase":{"ID":1},"nextRewardTime":"2026-01-05T12:01:00"}'
play --now 2026-01-05T12:00:00 <<END
wait 1
clock -31536000
wait 1
expect baseStoredIncome 0
clock +61
wait 1
expect baseStoredIncome $rate
END

# An hour in the background earns an hour of income, not a step more.
new_player "$first"
save BaseBuildingSaveData '{"currentBase":{"ID":1},"nextRewardTime":"2026-01-05T12:01:00"}'
play --now 2026-01-05T12:00:00 <<END
wait 5
background
wait 3600
foreground
wait 3
expect baseStoredIncome $((60 * rate))
END

# Collected as soon as the game comes back, the income holds every step of the time away, doubled or not.
new_player "$first"
save BaseBuildingSaveData '{"currentBase":{"ID":1},"nextRewardTime":"2026-01-05T12:01:00"}'
away() { printf '%s\n' "clock +60" "wait 1" "tap BaseBuildingStorage.openRewardPanelButton" "until page BaseIncomeRewardPage" \
                       background "wait $1" foreground; }
play --now 2026-01-05T12:00:00 <<END
$menu
$open
$(away 3600)
tap BaseIncomeRewardPage.collectRewardButton
expect money $((61 * rate))
expect baseStoredIncome 0
until hidden BaseIncomeRewardPage
$(away 7200)
tap BaseIncomeRewardPage.collectDoubleRewardButton
until hidden BaseIncomeRewardPage
expect money $((61 * rate + 2 * cap))
kill
END
expect_saved BaseBuildingSaveData .rewardAmount 0

# The base turns under the finger, stays where it is held and dropped, and then swings on by itself.
new_player "$first"
headings=$(play <<END
$menu
$open
wait 1.5
$(turntable bases/camp/ground 720 2060)
END
)
expect_turned "the base" "$headings"
