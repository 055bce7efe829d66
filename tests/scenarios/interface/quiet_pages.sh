# A refusal is heard once: the toast that explains it sounds its own error.
. "$(dirname "$0")/../../support/roster.sh"

# expect_heard WHAT EXPECTED <<< SCRIPT: the lists that the script's `sounds` reported, but the empty ones, on one line.
expect_heard() {
    play >"$scratch/heard" || fail "$1: the script failed"
    expect_equal "$1" "$(grep '^\[' "$scratch/heard" | grep -vx '\[\]' | xargs)" "$2"
}

# A tab that does not open yet refuses a tap with the toast's one error sound.
new_player 5
remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"B_IS_ENABLED":false,"B_LEAGUE_ENABLED":false}'
expect_heard "the sounds of a locked tab and of one without content" '[ui_error] [ui_error]' <<END
$menu
wait 1
tap SoldierTab
sounds
wait 1.5
tap ComingSoonTab
sounds
END
