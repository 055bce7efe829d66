# The menu opens after one second with a configuration and after ten without; late values still apply.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"completedMissionCount":3,"currentMissionIndex":3}'

remote_config '{"I_IS_START_LEVEL":9,"B_LOADOUT_ENABLED":false}'
play <<'END'
wait 0.9
expect currentNavbarIndex -1
until page NavigationBarView 1
expect currentNavbarIndex 2
expect interstitialStartLevel 9
expect loadoutEnabled false
until hidden LoadingPanel 4
remote B_LOADOUT_ENABLED true
until var loadoutEnabled true 1
END
expect_events 1 '.event == "play_started"'
expect_saved data_version . 2

# Also at 50 frames a second, which add up to a hair under a second: the tenth poll counts as the one at ten seconds.
rm "$data/remote_config.json"
for frame in 1/60 1/50; do
    play --remote-config "$scratch/late.json" --frame-seconds $frame <<'END'
wait 9.9
expect currentNavbarIndex -1
until page NavigationBarView 1
expect interstitialStartLevel 6
wait 2
remote I_IS_START_LEVEL 11
until var interstitialStartLevel 11 1
END
    rm "$scratch/late.json"
done

# No malformed text keeps the systems after its reader from their values, and each is named once.
texts=(ENERGY_SYSTEM CONSUMABLE TASK_SYSTEM CHESTROOM OFFER ENEMY)
for text in '{broken' null '[7]' '' '{}'; do
    remote_config "$(jq -n --arg text "$text" '$ARGS.positional | map({"S_\(.)_CONFIG": $text}) +
        [{B_ENERGY_SYSTEM_ENABLED: true, B_LOADOUT_ENABLED: false}] | add' --args "${texts[@]}")"
    play <<<$'advance-to MissionPage.playButton\nexpect loadoutEnabled false' 2>"$scratch/err" ||
        fail "no menu with $text: $(cat "$scratch/err")"
    [ "$text" = '{}' ] || for key in "${texts[@]}"; do
        reports=$(grep -c "text is ignored: S_${key}_CONFIG: " "$scratch/err" || true)
        expect_equal "the reports of S_${key}_CONFIG as $text" "$reports" 1
    done
done
