# A change of language reaches the numbers of the store opened over the Mission tab: its packs and its offers read as
# they do when the store opens in that language.
. "$(dirname "$0")/../../support/scenario.sh"
. "$(dirname "$0")/../../support/store.sh"

veteran 20
remote_config '{"B_NEW_TUTORIAL_ENABLED":false}'
pop_up='advance-to LoadoutPanelView.grenadeItem
tap LoadoutPanelView.grenadeItem
until page StorePage'
# The amounts on screen at three places of the store.
amounts="scroll-to premium_pack
texts
scroll-to gold_hoard
texts
scroll-to cash_locker
texts"
numbers() { grep '^\[' | jq -c '[.[] | select(test("^[0-9][^A-Za-z:]*[0-9]$"))] | unique'; }

switched=$(play --now 2026-01-05T12:00:00 <<END | numbers
$pop_up
$(choose_language French)
$amounts
END
)
opened=$(play --now 2026-01-05T12:00:00 <<END | numbers
$pop_up
$amounts
END
)
expect_equal "the store's amounts after changing to French" "$switched" "$opened"
! grep -qE '[0-9],[0-9]{3}' <<<"$opened" || fail "English amounts in French: $opened"
