# Who never upgrades and who never ducks both get through the first two chapters, and are stuck before the last is won.
. "$(dirname "$0")/../../support/scenario.sh"

for habit in never-upgrading never-ducking; do
    fresh_data
    expect_exit 1 play <<<"campaign 70 $habit"
    expect_error 'mission [2-6][0-9] was lost 5 times in a row'
done
