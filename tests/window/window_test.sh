#!/usr/bin/env bash
# The game in its real window on a virtual X display (Xvfb), driven by real X input events
# (xdotool) and compared with the headless driver's picture (ImageMagick).
#   window_test.sh TUFTKINS SEND_WINDOW_CLOSE
# The scenario is at the bottom: a list of steps made of the helpers above it. A failed check
# ends the test with its reason and keeps the work folder (pictures, logs) to look at.
set -euo pipefail

game=$1
send_window_close=$2

scene=World
# The window opens at 1280x720; a window no larger than the reference 1920x1080 draws its picture
# at the size of its letterbox, so it shows exactly what a headless run of that size writes.
width=1280
height=720
# Both pictures come from one rasteriser. Pixels count as equal within 1 % (rounding on the way to
# the screen), and at most 0.1 % of the pixels may differ more: a missing button or sprite, a black
# or stale window is far more.
fuzz=1%
max_differing_per_mille=1
# Seconds to wait for the display, the first frame and the end of the program. The sanitizer
# build is several times slower than the optimised one, and other tests run beside this one.
display_timeout=20
frame_timeout=60
exit_timeout=30

work=$(mktemp -d "${TMPDIR:-/tmp}/tuftkins-window.XXXXXX")
xvfb_pid=""
game_pid=""
window=""

cleanup() {
    local code=$?
    if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ "$code" -eq 0 ]; then rm -rf "$work"; else echo "kept for a look: $work"; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/game.log" ] && { echo "--- the game's log:" >&2; tail -n 30 "$work/game.log" >&2; }
    exit 1
}

step() { echo "-- $*"; }

# wait_until SECONDS COMMAND...: true once the command succeeds, false when the time is up.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

need_tools() {
    local tool
    for tool in Xvfb xdotool import compare convert; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing: scripts/setup installs it (or skip this test: ctest -LE window)"
    done
}

# Other X servers may run on this machine, in this folder tree or in another one that shares the
# network (X servers also listen on abstract sockets), so the display is a random high number, and
# it counts as ours only once it answers with our screen's size; else the next number is tried.
screen_size="1920 1200"
display_answers() { [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "$screen_size" ]; }
xvfb_gone() { ! kill -0 "$xvfb_pid" 2>/dev/null; }
display_ready() { display_answers || xvfb_gone; }
start_display() {
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    local try
    for try in 1 2 3 4 5; do
        export DISPLAY=":$((200 + RANDOM % 800))"
        # -noreset: by default the server resets whenever its last client leaves, and a client
        # connecting during the reset (the game checks the display, then opens it) is refused.
        Xvfb "$DISPLAY" -screen 0 "${screen_size/ /x}x24" -nolisten tcp -noreset 2>"$work/xvfb.log" &
        xvfb_pid=$!
        if wait_until "$display_timeout" display_ready && display_answers; then return; fi
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    fail "no virtual display of our own could be started: $(cat "$work/xvfb.log")"
}

# headless_picture SCENE FILE [DATA FRAMES]: what the headless driver draws of a scene at the
# window's size, on a save folder of its own (by default a new one) after that many frames (default 2).
headless_picture() {
    "$game" --headless --scene "$1" --save-dir "${3:-$work/headless-data}" --size "${width}x${height}" --language English \
        --frames "${4:-2}" --screenshot "$2" >/dev/null 2>"$work/headless.log" || fail "headless run: $(cat "$work/headless.log")"
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
# Ends the test at once when the game is gone before its time.
still_running() { ! game_ended || fail "the game ended before its time"; }

game_window() {
    still_running
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1) && [ -n "$window" ]
}

# start_game: the game in its window on the scene, with the authors' messages on, so the log shows
# what the pause stores. The player has seen the intro before, so the menu shows at once.
start_game() {
    : >"$work/game.log"
    mkdir -p "$work/data"
    echo '{"isIntroVideoShown": {"type": "flag", "value": true}}' >"$work/data/preferences.json"
    # In the sanitizer build: SDL loads the X libraries itself and unloads them when it quits, so
    # what they and D-Bus leave behind can be neither named nor suppressed. The leak check of the
    # game's own code is every other test's; memory errors and undefined behaviour stay checked here.
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --scene "$scene" --save-dir "$work/data" --editor --language English >"$work/game.out" 2>"$work/game.log" &
    game_pid=$!
    wait_until "$frame_timeout" game_window || fail "no window appeared"
    xdotool windowmove "$window" 0 0
}

expect_title() {
    local title
    title=$(xdotool getwindowname "$window")
    [ "$title" = "$1" ] || fail "the window's title is \"$title\", not \"$1\""
}

# The window's size, and where its 16:9 picture lies: box_x box_y box_width box_height.
window_size() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
letterbox() {
    window_size
    if [ $((WIDTH * 9)) -ge $((HEIGHT * 16)) ]; then
        box_height=$HEIGHT box_width=$((HEIGHT * 16 / 9))
    else
        box_width=$WIDTH box_height=$((WIDTH * 9 / 16))
    fi
    box_x=$(((WIDTH - box_width) / 2)) box_y=$(((HEIGHT - box_height) / 2))
}

# differing_pixels A B: how many pixels differ beyond the fuzz (a huge number when they cannot be
# compared, such as pictures of different sizes).
differing_pixels() {
    local count
    count=$(compare -metric AE -fuzz "$fuzz" "$1" "$2" null: 2>&1) || [ $? -eq 1 ] || count=999999999
    awk -v n="$count" 'BEGIN { printf "%d\n", n + 0 }'
}

# The lake's fish swims to and fro all the time, so where it is says only how long the game has
# run: in pictures of the lake the band it swims in is left out of the comparison.
# fish_band CAMERA_X: that band while the camera looks at CAMERA_X, as the corners "left,top
# right,bottom" of a rectangle in picture pixels from the top left. The fish is 0.9 by 0.5 units at
# y = -4.3 and swims between x = 94 and 98 (the lake's middle is at x = 96), overshooting a little
# while it turns; the camera shows 10.8 units in the picture's height, from y = -5.4.
fish_band() {
    awk -v camera="$1" -v w="$width" -v h="$height" 'BEGIN {
        unit = h / 10.8
        printf "%d,%d %d,%d\n", w / 2 + (94 - 0.6 - camera) * unit, h / 2 - (-4.3 + 0.35) * unit,
            w / 2 + (98 + 0.6 - camera) * unit + 1, h / 2 - (-4.3 - 0.35) * unit + 1 }'
}

# picture_shown REFERENCE [STRIP]: the window's picture, inside its letterbox, is the reference
# (both without the strip drawn by STRIP, when given), and the bars of the letterbox are black.
picture_shown() {
    still_running
    letterbox
    import -window "$window" "$work/window.png" 2>/dev/null || return 1
    convert "$work/window.png" -crop "${box_width}x${box_height}+${box_x}+${box_y}" +repage "$work/picture.png"
    convert "$work/window.png" -fill black -draw "rectangle $box_x,$box_y $((box_x + box_width - 1)),$((box_y + box_height - 1))" \
        "$work/bars.png"
    convert -size "${WIDTH}x${HEIGHT}" xc:black "$work/black.png"
    local shown=$work/picture.png reference=$1
    if [ -n "${2:-}" ]; then
        convert "$shown" -fill black -draw "$2" "$work/picture-compared.png"
        convert "$reference" -fill black -draw "$2" "$work/reference-compared.png"
        shown=$work/picture-compared.png reference=$work/reference-compared.png
    fi
    local allowed=$((box_width * box_height * max_differing_per_mille / 1000))
    [ "$(differing_pixels "$shown" "$reference")" -le "$allowed" ] &&
        [ "$(differing_pixels "$work/bars.png" "$work/black.png")" -eq 0 ]
}

expect_picture() {
    wait_until "$frame_timeout" picture_shown "$@" ||
        fail "the window does not show the headless picture (window.png beside $(basename "$1"))"
}
# expect_lake_picture REFERENCE CAMERA_X: the same without the fish's band.
expect_lake_picture() { expect_picture "$1" "rectangle $(fish_band "$2")"; }

resize_window() { xdotool windowsize "$window" "$1" "$2"; }

# screen_point X Y: the X screen position of a game screen point (pixels of the picture, origin at
# the bottom left, as in headless scripts at the window's size).
screen_point() {
    letterbox
    echo "$((box_x + $1)) $((box_y + box_height - $2))"
}

# click_screen X Y: a real left click at a game screen point.
click_screen() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(screen_point "$1" "$2") click 1
}

# drag_screen X1 Y1 X2 Y2 [MOVES]: a real left-button drag from one game screen point to another,
# in MOVES (default ten) moves a tenth of a second apart, as a hand would.
drag_screen() {
    local i moves=${5:-10}
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(screen_point "$1" "$2") mousedown 1
    sleep 0.2
    for ((i = 1; i <= moves; i++)); do
        # shellcheck disable=SC2046
        xdotool mousemove --window "$window" $(screen_point $(($1 + ($3 - $1) * i / moves)) $(($2 + ($4 - $2) * i / moves)))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.5
}

# saved_vector FILE KEY: the three numbers a save file holds under a 3D vector key.
saved_vector() {
    tr -d ' \n' <"$1" | grep -o "\"$2\":{[^}]*}" | sed -e 's/.*\[//' -e 's/\].*//' -e 's/,/ /g'
}

# expect_saved_near FILE KEY X Y: the saved vector lies within 0.05 of (X, Y).
expect_saved_near() {
    [ -f "$1" ] || fail "no save file $(basename "$1")"
    local saved
    saved=$(saved_vector "$1" "$2")
    awk -v s="$saved" -v x="$3" -v y="$4" 'BEGIN { split(s, v, " "); d = (v[1] - x) ^ 2 + (v[2] - y) ^ 2; exit !(d < 0.0025) }' ||
        fail "$2 is saved as ($saved), not near ($3, $4)"
}

# expect_saved_flag FILE KEY VALUE: the save file holds the flag with that value (true or false).
expect_saved_flag() {
    [ -f "$1" ] || fail "no save file $(basename "$1")"
    tr -d ' \n' <"$1" | grep -qF "\"$2\":{\"type\":\"flag\",\"value\":$3}" || fail "$2 is not saved as $3"
}

log_count() { grep -cF -- "$1" "$work/game.log" || true; }
log_has() {
    still_running
    grep -qF -- "$1" "$work/game.log"
}
expect_log() { wait_until "$frame_timeout" log_has "$1" || fail "the log never said: $1"; }

close_window() { "$send_window_close" "$window" || fail "the close could not be sent"; }

# expect_exit CODE: the game ends by itself, in time, with that code.
expect_exit() {
    wait_until "$exit_timeout" game_ended || fail "the game did not end within $exit_timeout s"
    local code=0
    wait "$game_pid" || code=$?
    game_pid=""
    [ "$code" -eq "$1" ] || fail "the game ended with exit code $code, not $1"
}

# world_file_stamp: the inode of the world's save file (none: 0). A store writes a new file aside
# and renames it over the old one, so every store gives it a new inode.
world_file="$work/data/saves/DefaultSaveFile.json"
world_file_stamp() { stat -c %i "$world_file" 2>/dev/null || echo 0; }
# expect_world_stored_on_close BEFORE: the close stored the world's file anew.
expect_world_stored_on_close() {
    [ "$(world_file_stamp)" != "$1" ] && [ "$(world_file_stamp)" != 0 ] || fail "the close did not store the world's file"
}

# expect_no_errors_but [LINE...]: no error in the log (the game's, or a sanitizer's) other than
# the given lines.
expect_no_errors_but() {
    local errors allowed
    errors=$(grep -E '^error: |ERROR: |runtime error:' "$work/game.log" || true)
    for allowed in "$@"; do errors=$(grep -vxF -- "$allowed" <<<"$errors" || true); done
    [ -z "$errors" ] || fail "errors in the log: $errors"
}

# ---- the scenario
need_tools
step "a virtual display"
start_display
step "the headless pictures of $scene and of the main menu at ${width}x${height}"
# Once its eleven parts have arrived (one a frame): the lake the camera opens over is the sixth.
headless_picture "$scene" "$work/headless.png" "$work/headless-data" 40
headless_picture MainMenu "$work/menu.png"

step "the window opens on $scene with the program's name as its title"
start_game
expect_title Tuftkins
step "once assembled, it shows the headless picture"
expect_lake_picture "$work/headless.png" 96
step "resized taller, it keeps the picture in a 16:9 letterbox"
resize_window "$width" 900
expect_lake_picture "$work/headless.png" 96

step "the real mouse drags the duck from the lake's right shore into the water, and swipes the sky"
# The camera shows 10.8 units in 720 pixels from y = -5.4, the lake's middle (x = 96) in the middle:
# a point (x, y) of the lake is the screen point (640 + 200x/3, 360 + 200y/3). The duck stands in the
# middle of (7.4, -3.02); the finger carries it to (1.5, -3.3), where it floats. A floating prop
# saves its place raised by the way a prop sinks (0.38 here), which the next load lowers again.
drag_screen 1133 159 740 140
# 400 pixels to the left in two seconds, too slow to glide: the camera goes 6 units right.
drag_screen 1000 600 600 600 20

step "the close button ends the game by itself, after the pause's stores"
stamp=$(world_file_stamp)
close_window
expect_exit 0
expect_world_stored_on_close "$stamp"
expect_no_errors_but
step "the duck's saved place and the camera's are the new ones"
expect_saved_near "$work/data/saves/LakeDuck.json" LakeDuck_position 1.5 -2.92
expect_saved_near "$world_file" CameraSavedPosition 102 0

step "SIGTERM ends it the same way, the duck and the camera shown where they were left"
cp -r "$work/data" "$work/moved-data"
headless_picture "$scene" "$work/moved.png" "$work/moved-data" 40
start_game
expect_lake_picture "$work/moved.png" 102
stamp=$(world_file_stamp)
kill -TERM "$game_pid"
expect_exit 0
expect_world_stored_on_close "$stamp"
expect_no_errors_but

step "a real mouse click on the home button leads to the main menu"
start_game
expect_lake_picture "$work/moved.png" 102
# The home button's centre: 120 canvas units from the top left, at the canvas scale 1280/1920.
click_screen 80 640
expect_picture "$work/menu.png"
close_window
expect_exit 0
expect_no_errors_but

step "the real mouse drags Granma onto the sing place on the stage, and she sings at the microphone"
# A new game opens over the lake (x = 96). Headless slow swipes, 15 units each and one of 6, bring
# the stage (x = 0) into the middle, where the next start opens.
walk='{"drag": {"from": [100, 600], "to": [1100, 600], "seconds": 1}}'
echo "[{\"frames\": 40}, $walk, $walk, $walk, $walk, $walk, $walk, {\"drag\": {\"from\": [100, 600], \"to\": [500, 600], \"seconds\": 1}}, {\"pause\": true}]" >"$work/walk.json"
rm -rf "$work/data"
# An earlier run built the microphone, which opens its sing place.
mkdir -p "$work/data/saves"
echo '{"MicrophoneisCrafted": {"type": "flag", "value": true}, "MicrophonepartsSprites": {"type": "textList", "value": ["HornBell"]}, "MicrophonepartsGamePositions": {"type": "vector2List", "value": [[0.1, 0.2]]}}' \
    >"$work/data/saves/MicrophoneStorystarter.json"
"$game" --headless --scene "$scene" --save-dir "$work/data" --size "${width}x${height}" --language English \
    --script "$work/walk.json" >/dev/null 2>"$work/headless.log" || fail "headless run: $(cat "$work/headless.log")"
expect_saved_near "$world_file" CameraSavedPosition 0 0
cp -r "$work/data" "$work/stage-data"
headless_picture "$scene" "$work/stage.png" "$work/stage-data" 40
start_game
expect_picture "$work/stage.png"
# Her body's middle is at (-1.8, -2.7), the sing place at (2.6, -1.6). The authors' messages name
# every sound event fetched.
drag_screen 520 180 813 253
expect_log "Fetching event sound with name: singMic_TuftkinGranma"
close_window
expect_exit 0
expect_no_errors_but

step "a real mouse click on the door of Lumsa's closed house opens it"
# Headless slow swipes, two of 15 units and one of 8.4, bring her house (x = 134.4) into the
# middle, where the next start opens. Its upper door's middle is at (134.4, -1).
along='{"drag": {"from": [1100, 600], "to": [100, 600], "seconds": 1}}'
echo "[{\"frames\": 40}, $along, $along, {\"drag\": {\"from\": [660, 600], \"to\": [100, 600], \"seconds\": 1}}, {\"pause\": true}]" >"$work/to-lumsa.json"
rm -rf "$work/data"
"$game" --headless --scene "$scene" --save-dir "$work/data" --size "${width}x${height}" --language English \
    --script "$work/to-lumsa.json" >/dev/null 2>"$work/headless.log" || fail "headless run: $(cat "$work/headless.log")"
expect_saved_near "$world_file" CameraSavedPosition 134.4 0
cp -r "$work/data" "$work/lumsa-data"
headless_picture "$scene" "$work/lumsa.png" "$work/lumsa-data" 40
start_game
expect_picture "$work/lumsa.png"
click_screen 640 293
expect_log "Fetching event sound with name: doorButton_Lumsa"
close_window
expect_exit 0
expect_no_errors_but
expect_saved_flag "$world_file" LumsaHouse_isHouseOpen true
step "started again, the window shows her house open as the headless driver does"
cp -r "$work/data" "$work/lumsa-open-data"
headless_picture "$scene" "$work/lumsa-open.png" "$work/lumsa-open-data" 40
start_game
expect_picture "$work/lumsa-open.png"
close_window
expect_exit 0
expect_no_errors_but

echo "window test passed"
