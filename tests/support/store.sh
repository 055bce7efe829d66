# What the scenarios of the store share; sourced after scenario.sh.

# veteran MISSION_INDEX [GOLD]: a player who has no money.
veteran() {
    save progression_data "{\"currentMissionIndex\":$1,\"completedMissionCount\":$1}"
    save player_data "{\"money\":0,\"gold\":${2:-0}}"
}

# Script lines from the start of the game to the open store.
to_store='advance-to StoreTab
tap StoreTab
until page StorePage'

# buy CELL: script lines that tap a cell of the store.
buy() { printf 'scroll-to %s\nuntil tappable %s\ntap %s\n' "$1" "$1" "$1"; }

close_chest='until tappable ChestPage.tapToContinueButton
press 40 2000
release
until hidden ChestPage'

collect='until tappable LootPage.collectButton
tap LootPage.collectButton
until hidden LootPage'

# authored FILE JQ_FILTER: a value of the content, so that the scenarios survive a change of the balance.
authored() { grep -v '^ *//' "$(dirname "${BASH_SOURCE[0]}")/../../content/$1.json" | jq -r "$2"; }
