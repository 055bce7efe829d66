# Whatever stands in one record, the game starts and the others are as they were.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"completedMissionCount":3,"currentMissionIndex":3}'
save player_data '{"money":700,"gold":40,"reviveKitAmount":2,"grenadeAmount":1}'
save settings_data '{"isMusicOn":false,"isSoundOn":true,"isVibrationOn":false,"aimSensitivity":2,"isPowerSaveModeOn":true}'
save tutorial_data '{"hasSpecialBulletTutorial":false,"hasElementalBulletTutorial":true}'
save rating_data '{"used":true,"nextLevelDelay":4}'
start() { play <<<'until hidden LoadingPanel' 2>"$scratch/err"; }
start
cp -r "$data" "$scratch/sound"

# Every record that the game wrote, so a new system's is covered without being listed.
keys=$(sql "SELECT key FROM kv WHERE substr(value, 1, 1) IN ('{', '[')")
for key in $keys; do
    others="SELECT value FROM kv WHERE key NOT LIKE '$key%' ORDER BY key"
    rm -r "$data" && cp -r "$scratch/sound" "$data"
    before=$(sql "$others")
    wrong_types=$(saved "$key" 'if type == "object" then map_values([[]]) else {a: 1} end')
    for text in '{"money":12' null "$wrong_types"; do
        save "$key" "$text"
        start || fail "no start with $key = $text"
        expect_equal "$key.unreadable" "$(saved "$key.unreadable")" "$text"
        expect_equal "what was said of $key = $text" "$(cat "$scratch/err")" \
            "The saved record $key cannot be read: it is kept as $key.unreadable and starts from its defaults"
        expect_equal "the records beside $key" "$(sql "$others")" "$before"
    done
done

save progression_data '{"currentMissionIndex":-5}'
save player_data '{"money":-1,"gold":7,"unknown":[1]}'
play <<'END'
expect currentMissionIndex 0
expect money 0
expect gold 7
END

# The crates still owed are read again after the next win, before anything writes them back: still one report.
rm -r "$data" && cp -r "$scratch/sound" "$data"
save owed_crates '{"money":12'
play <<<'campaign 1' >/dev/null 2>"$scratch/err"
expect_equal "the reports of owed_crates" "$(grep -c 'record owed_crates' "$scratch/err")" 1
