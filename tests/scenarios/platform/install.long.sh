# An installed game finds its content from any working folder.
. "$(dirname "$0")/../../support/scenario.sh"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
for file in share/applications/hedgerow.desktop share/icons/hicolor/scalable/apps/hedgerow.svg; do
    [ -f "$scratch/usr/$file" ] || fail "$file is not installed"
done

cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$scratch/usr/bin/hedgerow" --data "$data" &
game=$!
until [ -n "$(events '.event == "play_started"')" ]; do
    kill -0 $game || fail "the installed game stopped"
    sleep 0.2
done
kill -TERM $game
wait $game
expect_saved progression_data .currentMissionIndex 0

# Copied away from its content, it says where it looked.
mkdir "$scratch/lone"
cp "$scratch/usr/bin/hedgerow" "$scratch/lone/"
expect_exit 1 env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$scratch/lone/hedgerow" --data "$data"
expect_error "no content folder at $scratch/share/hedgerow"
