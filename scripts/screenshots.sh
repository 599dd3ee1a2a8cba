#!/bin/sh
# Takes the screenshots in docs/ of the full edition built in build/, each in
# a virtual X server of its own: the sample puzzle named on the command line,
# solved, and field C0 explained. Then checks in each that every bar of C0's
# board snapshot stands in one pixel column.
#   docs/screenshot.png        the window at 96 DPI
#   docs/snapshot-aligned.png  its board snapshot, as checked
#   docs/hidpi-scale2.png      with QT_SCALE_FACTOR=2
#   docs/hidpi-192dpi.png      with Xft.dpi 192 and no scale factor set
set -eu
cd "$(dirname "$0")/.."
self="$(pwd)/scripts/screenshots.sh"

if [ "${1:-}" = --inside ]; then
    # In the virtual X server: $2 the screenshot to take, $3 Xft.dpi or "".
    # -noreset keeps the resource set here for the program started next.
    [ -z "$3" ] || echo "Xft.dpi: $3" | xrdb -nocpp -merge
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
    cd build
    ./sudoku_solver ../fuzz/corpus/sample.txt &
    program=$!
    window=$(xdotool search --sync --name "Řešitel sudoku" | head -n 1)
    sleep 1
    xdotool windowfocus --sync "$window"
    # From A0 past the other 80 cells to ŘEŠIT; then the mode box and its
    # second entry, the coordinate box at C0, and VYSVĚTLIT.
    xdotool key --delay 20 --repeat 81 Tab
    xdotool key space
    sleep 1
    xdotool key --delay 50 Tab Down Tab c Tab space
    sleep 1
    import -window "$window" "$2"
    kill "$program"
    exit 0
fi

scripts/install-deps.sh xvfb xauth xdotool x11-xserver-utils imagemagick python3-pil
scripts/build.sh

# shoot <file> <screen> <Xft.dpi or ""> [VARIABLE=value...]
shoot() {
    file=$1
    screen=$2
    dpi=$3
    shift 3
    env "$@" xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$self" --inside "$(pwd)/$file" "$dpi"
}
shoot docs/screenshot.png 1280x800 ""
shoot docs/hidpi-scale2.png 2560x1600 "" QT_SCALE_FACTOR=2
shoot docs/hidpi-192dpi.png 2560x1600 192

scripts/check-snapshot-columns.py docs/screenshot.png docs/snapshot-aligned.png
scripts/check-snapshot-columns.py docs/hidpi-scale2.png
scripts/check-snapshot-columns.py docs/hidpi-192dpi.png
