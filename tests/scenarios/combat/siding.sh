# Of a siding's wagons only those within its range of the player's start stand, one exactly at the range among them.
. "$(dirname "$0")/../../support/encounter.sh"

encounter Rifle "$(at props/siding -7 '{"range":8.8}'), $(at enemies/post 20)" <<'END'
until inactive Siding/C 0
until inactive Siding/D 0
until active Siding/A 0
until active Siding/B 0
END
