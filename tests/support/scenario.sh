# The library of the .sh scenarios. Each begins with
#     . "$(dirname "$0")/../../support/scenario.sh"
# and has a fresh data folder in $data and a scratch folder in $scratch. The first failure ends it.
set -euo pipefail

build=${HEDGEROW_BUILD:-$(dirname "${BASH_SOURCE[0]}")/../../build/release}
scratch=$(mktemp -d)
data=$scratch/data
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
mkdir "$data"

# fail MESSAGE
fail() {
    echo "FAILED at line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() { [ "$2" = "$3" ] || fail "$1 is '$2', expected '$3'"; }

# Starts again as a new player.
fresh_data() { rm -rf "$data" && mkdir "$data"; }

# play [OPTION...] <<< SCRIPT: runs the script on the data folder, passing on its output and its exit code.
play() { "$build/playtest" --data "$data" "$@" -; }

# play_with_shots [OPTION...] <<< SCRIPT: as play, but `shot NAME` saves into the folder $SHOTS, and without one is skipped.
play_with_shots() { if [ -n "${SHOTS:-}" ]; then sed "s|^shot |shot $SHOTS/|"; else grep -v '^shot '; fi | play "$@"; }

# expect_exit CODE COMMAND...: what the command printed is left in $scratch/out and $scratch/err.
expect_exit() {
    local code=0
    "${@:2}" >"$scratch/out" 2>"$scratch/err" || code=$?
    [ "$code" = "$1" ] || fail "'${*:2}' ended with $code, expected $1: $(cat "$scratch/err")"
}

# expect_error PATTERN: the last expect_exit printed it on standard error.
expect_error() { grep -qE -- "$1" "$scratch/err" || fail "no '$1' in: $(cat "$scratch/err")"; }

sql() { sqlite3 -cmd '.timeout 2000' "$data/save.db" "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value); $1"; }
sql_text() { printf "'%s'" "${1//\'/\'\'}"; }

# save KEY VALUE: a whole number is stored as an integer, anything else as text.
save() {
    local value=$2
    [[ $value =~ ^-?[0-9]+$ ]] || value=$(sql_text "$value")
    sql "INSERT OR REPLACE INTO kv VALUES($(sql_text "$1"), $value)"
}

# saved KEY [JQ_FILTER]: prints the row, or a part of its JSON. An absent row is empty.
saved() { sql "SELECT value FROM kv WHERE key = $(sql_text "$1")" | if [ $# -gt 1 ]; then jq -rc "$2"; else cat; fi; }

# expect_saved KEY JQ_FILTER EXPECTED
expect_saved() { expect_equal "$1 $2" "$(saved "$1" "$2")" "$3"; }

# edit_saved KEY JQ_FILTER
edit_saved() { save "$1" "$(saved "$1" "$2")"; }

# remote_config JSON
remote_config() { echo "$1" >"$data/remote_config.json"; }

# choose_language NAME: prints the taps that choose it in the settings opened from the Mission tab, and close them.
choose_language() {
    printf '%s\n' 'tap MissionPage.settingsButton' 'until page PausePage' 'wait 1' 'tap PausePage.languagePanelButton' \
        'until page LanguagePanel' "tap LanguageParent/$1" 'tap LanguagePanel.resumeButton' 'until hidden LanguagePanel' \
        'tap PausePage.resumeButton' 'until hidden PausePage'
}

# events JQ_CONDITION: prints the analytics events for which it holds, one a line.
events() { [ ! -f "$data/analytics.jsonl" ] || jq -c "select($1)" "$data/analytics.jsonl"; }

# expect_events COUNT JQ_CONDITION, as in: expect_events 1 '.event == "checkpoint" and .name == "FirstRV"'
expect_events() { expect_equal "the number of events with $2" "$(events "$2" | wc -l)" "$1"; }

# expect_every_second UI_LOG PATH_END SECONDS: the "mm:ss" countdown of the object whose path ends so, in an interface
# log of that many seconds, read each of those seconds and skipped none.
expect_every_second() {
    expect_equal "the seconds that the countdown of $2 read, and those it skipped" "$(jq -sc --arg path "$2" '
        [.[].shown[] | select(.path | endswith($path)) | .text | split(":") | map(tonumber) | .[0] * 60 + .[1]]
        | reduce .[] as $s ([]; if .[-1] == $s then . else . + [$s] end)
        | [length >= '"$3"', ([., .[1:]] | transpose | map(select(.[1] != null and .[0] - .[1] != 1)) | length)]' "$1")" \
        '[true,0]'
}
