#!/bin/sh
# Takes the screenshots in docs/ of the full edition built in build/, each in
# a virtual X server of its own, and checks in those with C0's board snapshot
# that every bar of it stands in one pixel column.
#   docs/screenshot.png            the sample puzzle named on the command line,
#                                  solved, and field C0 explained (96 DPI)
#   docs/snapshot-aligned.png      its board snapshot, as checked
#   docs/hidpi-scale2.png          the same with QT_SCALE_FACTOR=2
#   docs/hidpi-192dpi.png          with Xft.dpi 192 and no scale factor set
#   docs/dark-theme.png            under qt5ct's "darker" colour scheme
#   docs/board-clash-marks.png     a second 5 typed into C0 of the sample
#   docs/board-explained-field.png the solved sample, E4 clicked
#   docs/board-blamed-digits.png   the sample with B0 mistyped as 1, solved
#   docs/generated-puzzle.png      a new puzzle of the level medium (Ctrl+N, S)
#   docs/second-solution-marks.png the sample without five givens, solved: the
#                                  fields where another solution differs
set -eu
cd "$(dirname "$0")/.."
self="$(pwd)/scripts/screenshots.sh"

if [ "${1:-}" = --inside ]; then
    # In the virtual X server: $2 the screenshot to take, $3 Xft.dpi or "",
    # $4 what to do, $5 the puzzle file to start with (the sample unless
    # given). -noreset keeps the resource set here for the program started
    # next.
    [ -z "$3" ] || echo "Xft.dpi: $3" | xrdb -nocpp -merge
    unset QT_QPA_PLATFORM
    cd build
    ./sudoku_solver "${5:-../fuzz/corpus/sample.txt}" &
    program=$!
    window=$(xdotool search --sync --name "Řešitel sudoku" | head -n 1)
    sleep 1
    xdotool windowfocus --sync "$window"
    # The cells are 60 pixels wide and high; cell A0's middle stands here
    # in the window at 96 DPI.
    click_cell() {
        xdotool mousemove --window "$window" $((20 + 60 * $1 + 30)) $((56 + 60 * $2 + 30)) click 1
        sleep 0.5
    }
    solve() {
        # From A0 past the other 80 cells to ŘEŠIT.
        xdotool key --delay 20 --repeat 81 Tab
        xdotool key space
        sleep 1
    }
    case "$4" in
    explain-c0)
        solve
        # The mode box and its second entry, the coordinate box at C0, and
        # VYSVĚTLIT.
        xdotool key --delay 50 Tab Down Tab c Tab space
        sleep 1
        ;;
    clash)
        click_cell 2 0
        xdotool type 5
        sleep 0.5
        ;;
    click-e4)
        solve
        click_cell 4 4
        ;;
    new-puzzle)
        # The levels at the board, S for "Střední".
        xdotool key ctrl+n
        sleep 0.5
        xdotool key s
        sleep 1
        ;;
    second-solution)
        solve
        ;;
    blamed)
        click_cell 1 0
        xdotool type 1
        click_cell 0 0
        solve
        # The error box has the focus; Return closes it.
        xdotool key Return
        sleep 1
        ;;
    esac
    import -window "$window" "$2"
    kill "$program"
    exit 0
fi

scripts/install-deps.sh xvfb xauth xdotool x11-xserver-utils imagemagick python3-pil qt5ct
scripts/build.sh

# shoot <file> <screen> <Xft.dpi or ""> <what to do> [VARIABLE=value...]
# With PUZZLE set, the program starts with that puzzle file.
shoot() {
    file=$1
    screen=$2
    dpi=$3
    scenario=$4
    shift 4
    env -u QT_QPA_PLATFORMTHEME "$@" xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" \
        "$self" --inside "$(pwd)/$file" "$dpi" "$scenario" ${PUZZLE:+"$PUZZLE"}
}
shoot docs/screenshot.png 1280x800 "" explain-c0
shoot docs/hidpi-scale2.png 2560x1600 "" explain-c0 QT_SCALE_FACTOR=2
shoot docs/hidpi-192dpi.png 2560x1600 192 explain-c0
shoot docs/board-clash-marks.png 1280x800 "" clash
shoot docs/board-explained-field.png 1280x800 "" click-e4
shoot docs/board-blamed-digits.png 1280x800 "" blamed
shoot docs/generated-puzzle.png 1280x800 "" new-puzzle
# The sample without its givens in A0, B0, E0, A1 and D1: several solutions.
several=$(mktemp)
cat > "$several" <<EOF
0 0 0 0 0 0 0 0 0
0 0 0 0 9 5 0 0 0
0 9 8 0 0 0 0 6 0
8 0 0 0 6 0 0 0 3
4 0 0 8 0 3 0 0 1
7 0 0 0 2 0 0 0 6
0 6 0 0 0 0 2 8 0
0 0 0 4 1 9 0 0 5
0 0 0 0 8 0 0 7 9
EOF
PUZZLE="$several"
shoot docs/second-solution-marks.png 1280x800 "" second-solution
unset PUZZLE
rm "$several"

# qt5ct's own "darker" colour scheme, as a user with a dark desktop has it.
theme=$(mktemp -d)
mkdir -p "$theme/qt5ct"
cat > "$theme/qt5ct/qt5ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt5ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF
shoot docs/dark-theme.png 1280x800 "" explain-c0 QT_QPA_PLATFORMTHEME=qt5ct XDG_CONFIG_HOME="$theme"
rm -r "$theme"

scripts/check-snapshot-columns.py docs/screenshot.png docs/snapshot-aligned.png
scripts/check-snapshot-columns.py docs/hidpi-scale2.png
scripts/check-snapshot-columns.py docs/hidpi-192dpi.png
