# The men of a later step do not appear in plain view of the cover before: those of the post and of the open ground come
# from out of sight, behind the wall, and the one on the block climbs up to it from behind.
. "$(dirname "$0")/../../support/encounter.sh"

index=3
wall='{ "template": "scenery/piece", "position": [4, 0, 22], "with": { "model": "covers/concrete_high" } }'
runner='{ "template": "enemies/spawner", "position": [-2, 0, 20], "with": { "from": [-5, 0, 0] } }'
block='{ "template": "scenery/piece", "position": [-5, 0, 12], "with": { "model": "covers/concrete_high" } }'
percher='{ "template": "enemies/spawner", "position": [-5, 2, 12.3], "with": { "cover": "enemies/cover_open" } }'
mission Rifle "$(step cover_low_right 7 "$(at enemies/post 18)"),
  $(step cover_low_right 12 "$(at enemies/post 20), $runner, $wall, $block, $percher")" <<'END' | tee "$scratch/report"
arrivals
END
expect_equal "who came into sight out of nowhere at the second cover" "$(grep -c '^step 2' "$scratch/report")" 0
expect_equal "the end" "$(tail -n1 "$scratch/report" | grep -o 'won')" won
