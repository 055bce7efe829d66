# What becomes of the save on quitting, on a kill, on a signal, with a second copy and when it is damaged.
. "$(dirname "$0")/../../support/scenario.sh"

play <<<$'noboot\nsave quit 1'
play <<<$'noboot\nsave background 1\nbackground\nsave killed 1\nkill'
expect_equal "the rows" "$(saved quit),$(saved background),$(saved killed)" "1,1,"

mkfifo "$scratch/report"
"$build/playtest" --data "$data" - <<<$'noboot\nsave signal 1\necho running\nwait 1e9' >"$scratch/report" &
first=$!
read -r <"$scratch/report"
second=0
play <<<noboot 2>"$scratch/err" || second=$?
kill -TERM $first
wait $first || fail "SIGTERM did not end the game cleanly"
expect_equal "the second copy's exit code" $second 1
expect_error "already running"
expect_equal "the row" "$(saved signal)" 1

# A run started with hang-ups ignored, as nohup starts it, plays on when its terminal closes.
(
    trap '' HUP
    exec "$build/playtest" --data "$data" - <<<$'noboot\necho running\nwait 2\nsave hung_up 1' >"$scratch/report"
) &
run=$!
read -r <"$scratch/report"
kill -HUP $run
wait $run || fail "the ignored SIGHUP ended the run"
expect_equal "the row saved after SIGHUP" "$(saved hung_up)" 1

# The game itself saves everything as it quits on a signal, also on the SIGHUP of the terminal it was started from.
for signal in TERM HUP; do
    fresh_data
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/hedgerow" --data "$data" 2>"$scratch/err" &
    game=$!
    until grep -qs play_started "$data/analytics.jsonl"; do
        kill -0 $game 2>/dev/null || fail "the game did not start: $(cat "$scratch/err")"
        sleep 0.1
    done
    kill -$signal $game
    code=0
    wait $game || code=$?
    expect_equal "the exit code after SIG$signal" $code 0
    expect_equal "the version saved on SIG$signal" "$(saved data_version)" 2
done

echo "this is no database, and never was one" >"$data/save.db"
expect_exit 0 play <<<$'noboot\nsave fresh 1'
expect_error damaged
grep -q never "$data/save.db.damaged-1" || fail "the damaged file was not kept"
expect_equal "the row" "$(saved fresh)" 1

# Permissions do not bind root.
if [ "$(id -u)" != 0 ]; then
    chmod -R a-w "$data"
    expect_exit 0 play <<<$'noboot\nsave fresh 2\nwait 0.1\nsave fresh 3\nwait 0.1'
    expect_equal "the number of reports" "$(grep -c 'Cannot save' "$scratch/err")" 1
    chmod -R u+w "$data"
    expect_equal "the row" "$(saved fresh)" 1
fi

# A limit on the size of files stands for a full disk: the save cannot grow, and the game plays on and says so.
fresh_data
(
    ulimit -f 24
    expect_exit 0 play <<<$'noboot\nsave kept 1\nwait 0.1\nsave kept 2\nwait 0.1'
)
grep -q 'Cannot save' "$scratch/err" || fail "no report of the failed save: $(cat "$scratch/err")"

# So does a save from before: it is read as it stands, though a reader cannot make its files beside it.
fresh_data
play <<<$'noboot\nsave player_data {"money":500}'
(
    ulimit -f 24
    expect_exit 0 play <<<$'wait 1\nexpect money 500\nsave kept 1\nwait 0.1'
)
grep -q 'Cannot save' "$scratch/err" || fail "no report of the failed save: $(cat "$scratch/err")"
expect_equal "the rows" "$(saved player_data .money),$(saved kept)" "500,"

# A remote configuration that the player may not read is named as such, once. Permissions do not bind root, who
# runs the game as another user.
fresh_data
cp "$build/playtest" "$scratch/" && cp -rL "$build/content" "$scratch/"
remote_config '{"B_LEAGUE_ENABLED": false}'
chmod 000 "$data/remote_config.json"
as_player=()
if [ "$(id -u)" = 0 ]; then
    chown -R 65534 "$data" && chmod a+rx "$scratch"
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
expect_exit 0 "${as_player[@]}" "$scratch/playtest" --data "$data" - <<<$'noboot\nwait 1.2'
expect_error 'remote_config.json cannot be read: Permission denied'
expect_equal "the number of reports" "$(grep -c 'remote configuration' "$scratch/err")" 1

# A folder or a pipe in the save's place is named, and the game stops at once: a pipe held it for ever.
for make in mkdir mkfifo; do
    fresh_data
    $make "$data/save.db"
    expect_exit 1 timeout -s KILL 20 "$build/playtest" --data "$data" - <<<noboot
    expect_error "cannot read .*save.db: it is not a file"
done

# A pipe in the place of one of its other files is left unwritten, and the game plays on.
for file in analytics.jsonl notifications.json.new; do
    fresh_data
    mkfifo "$data/$file"
    expect_exit 0 timeout -s KILL 20 "$build/playtest" --data "$data" - <<<$'wait 1\nbackground\nforeground'
done
