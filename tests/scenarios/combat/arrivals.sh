# The men of a later step do not appear in plain view: the post's is down behind his sandbags, and the one who would
# run in across the open sets out from behind the wall.
. "$(dirname "$0")/../../support/encounter.sh"

index=3
wall='{ "template": "scenery/piece", "position": [4, 0, 22], "with": { "model": "covers/concrete_high" } }'
runner='{ "template": "enemies/spawner", "position": [-2, 0, 20], "with": { "from": [-5, 0, 0] } }'
mission Rifle "$(step cover_low_right 7 "$(at enemies/post 18)"), $(step cover_low_right 12 "$(at enemies/post 20), $runner, $wall")" <<'END' | tee "$scratch/report"
arrivals
END
expect_equal "who came into sight out of nowhere at the second cover" "$(grep -c '^step 2' "$scratch/report")" 0
expect_equal "the end" "$(tail -n1 "$scratch/report" | grep -o 'won')" won
