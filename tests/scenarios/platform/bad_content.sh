# The content check names every fault of a broken copy of the content, and fails.
. "$(dirname "$0")/../../support/scenario.sh"

cp "$build/playtest" "$scratch/"
cp -rL "$build/content" "$scratch/"
echo '{ "components": { "BoxCollider": {}, "BoxCollider": { "size": 2 } } }' >"$scratch/content/templates/twice.json"
echo '{ "name": "Cut' >"$scratch/content/templates/cut.json"
echo '{ "components": { "Model": "props/none" } }' >"$scratch/content/templates/lost.json"

expect_exit 1 "$scratch/playtest" --check-content
expect_error 'templates/twice.json: .*"BoxCollider" twice'
expect_error 'templates/cut.json: .*line 2'
expect_error 'templates/lost.json: .*props/none'
