# In a real window that was resized and has bars at its sides, clicks land where they are aimed.
. "$(dirname "$0")/../../support/scenario.sh"

save progression_data '{"currentMissionIndex":1}'
save store_save_data '{"hasNoAds":true}'

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$scratch/display" 2>/dev/null &
screen=$!
trap 'kill $screen ${game:-} 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
until [ -s "$scratch/display" ]; do
    kill -0 $screen || fail "Xvfb did not start"
    sleep 0.1
done
export DISPLAY=:$(cat "$scratch/display") SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
"$build/hedgerow" --data "$data" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Hedgerow$')
xdotool windowmove "$window" 30 40 windowsize --sync "$window" 900 592

# click X Y: in a picture of 288 x 592, which lies 306 pixels from the window's left edge.
click() { xdotool mousemove --window "$window" $((306 + $1)) "$2" mousedown 1 sleep 0.2 mouseup 1 sleep 0.8; }

# The gear, then the music switch, again and again until the menu has come up.
for _ in $(seq 100); do
    click 268 18
    click 214 183
    [ "$(saved settings_data .isMusicOn)" != false ] || break
done
kill -TERM $game
wait $game
expect_saved settings_data '[.isMusicOn, .isSoundOn]' '[false,true]'
