# Each video reports once, and only a watched one counts.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"currentMissionIndex":3}'

outcomes=$(play <<'END'
until hidden LoadingPanel
adverts close
video free_cash
adverts fail
video free_cash
adverts none
video free_cash
adverts reward
video free_cash
kill
END
)
expect_equal outcomes "$(jq -sc . <<<"$outcomes")" '[["missed"],["missed"],["missed"],["watched"]]'
expect_saved rv_count . 1
expect_events 1 '.event == "checkpoint" and .name == "FirstRV"'

save rv_count 13
{
    echo 'until hidden LoadingPanel'
    for _ in $(seq 38); do echo 'video revive'; done
} | play >/dev/null
expect_saved rv_count . 51
expect_events 1 '.event == "checkpoint"'
expect_equal milestones "$(events '.event == "attribution"' | jq -r .name | xargs)" \
    'RV_watched_15 rewarded_20 RV_watched_40 RV_watched_50'
