# The content check names every fault of a broken copy of the content, and fails.
. "$(dirname "$0")/../../support/scenario.sh"

cp "$build/playtest" "$scratch/"
cp -rL "$build/content" "$scratch/"
echo '{ "components": { "BoxCollider": {}, "BoxCollider": { "size": 2 } } }' >"$scratch/content/templates/twice.json"
echo '{ "name": "Cut' >"$scratch/content/templates/cut.json"
echo '{ "components": { "Model": "props/none" } }' >"$scratch/content/templates/lost.json"
echo '{ "components": { "Animator": { "graph": "none" } } }' >"$scratch/content/templates/still.json"
# Keys that the code names, and keys that it forms.
sed -i '/^  "paused":/d' "$scratch/content/texts/shell.json"
sed -i '/^  "chest_currency_gold":/d' "$scratch/content/texts/rewards.json"
sed -i '/^  "rank2":/d' "$scratch/content/texts/league.json"
rm "$scratch/content/sounds/ui_error.json"

expect_exit 1 "$scratch/playtest" --check-content
expect_error 'templates/twice.json: .*"BoxCollider" twice'
expect_error 'templates/cut.json: .*line 2'
expect_error 'templates/lost.json: .*props/none'
expect_error 'templates/still.json: .*there is no animation graph "none"'
expect_error '^src/shell/ui/settings/pause_page.cpp:[0-9]+: there is no text "paused"$'
expect_error '^src/shell/.*:[0-9]+, src/shell/.*:[0-9]+.*: there is no sound "ui_error"$'
expect_error '^src/economy/chests/reward_views.cpp:[0-9]+: there is no text "chest_currency_gold"$'
expect_error 'LeagueSystem.*there is no text "rank2"'

# A file that the player may not read is named as such, not as a malformed one. Permissions do not bind root, who
# reads it as another user.
if [ "$(id -u)" = 0 ]; then as_player() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }; else as_player() { "$@"; }; fi
rm -r "$scratch/content" && cp -rL "$build/content" "$scratch/"
chmod 000 "$scratch/content/languages.json" "$scratch/content/sprites/hud/tick.svg"
chmod a+rx "$scratch"
expect_exit 1 as_player "$scratch/playtest" --check-content
expect_error 'languages.json: cannot be read: Permission denied'
expect_error 'sprites/hud/tick.svg: cannot be read: Permission denied'
