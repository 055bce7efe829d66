# Two men of a later step do not run in as one. The first would appear in plain view, so he comes in from out of sight;
# the nearest such place, behind the high wall, is where the second is made, and the second stays there as nobody sees it.
. "$(dirname "$0")/../../support/encounter.sh"

index=3
wall='{ "template": "scenery/piece", "position": [0, 0, 23.4], "with": { "model": "covers/concrete_high" } }'
seen='{ "template": "enemies/spawner", "position": [0, 0, 20], "with": { "from": [0, 0, -3] } }'
hidden='{ "template": "enemies/spawner", "position": [1.5, 0, 20], "with": { "from": [-1.5, 0, 4] } }'
mission Rifle "$(step cover_low_right 7 "$(at enemies/post 18)"),
  $(step cover_low_right 12 "$seen, $hidden, $wall")" <<'END' | tee "$scratch/report"
crowding
END
expect_equal "men who stood inside each other" "$(grep -c 'enemy and ' "$scratch/report")" 0
expect_equal "the end" "$(tail -n1 "$scratch/report" | grep -o 'won')" won
