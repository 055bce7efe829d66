# Options, exit codes and the script language.
. "$(dirname "$0")/../../support/scenario.sh"
export SDL_VIDEODRIVER=none XDG_DATA_HOME=$scratch/home

for program in hedgerow playtest; do
    expect_exit 0 "$build/$program" --help
    expect_exit 0 "$build/$program" --version
    expect_exit 2 "$build/$program" --no-such-option
    expect_error Usage
done
[ ! -e "$scratch/home" ] || fail "the data folder was touched"
for options in "" "--size 540 -" "--size 0x0 -" "--now never -" "--seed=-1 -" "$scratch/absent.play"; do
    expect_exit 2 "$build/playtest" $options </dev/null
done

expect_exit 0 play <<'END'
noboot   # a comment

set money 12
expect money >11
until var money 12 0
get money
stats
wait 0.5
stats
END
expect_equal "the report" "$(head -1 "$scratch/out") $(tail -1 "$scratch/out" | jq .frames)" "12 30"

for command in "expect money 1" "until var money 1 0.1" "get nothing" "wait" "wait 1 2" "wait -1" \
    "adverts maybe" "dance"; do
    expect_exit 1 play <<<$'noboot\n'"$command"
    expect_error "line 2: $command"
done

# With neither a display nor speakers, the game says only why it cannot start: it never ran silent.
expect_exit 1 env ALSOFT_DRIVERS=none "$build/hedgerow" --data "$data"
expect_error "There is no display"
! grep audio "$scratch/err" || fail "a game that did not start spoke of its sound"

# Without a data folder to be found, the game says which setting is missing or unfit.
expect_exit 1 env -u HOME -u XDG_DATA_HOME "$build/hedgerow"
expect_error "neither XDG_DATA_HOME nor HOME is set"
expect_exit 1 env -u HOME XDG_DATA_HOME=relative "$build/hedgerow"
expect_error "XDG_DATA_HOME \(relative\) is not an absolute path and HOME is not set"
