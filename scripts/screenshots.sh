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
#   docs/collection.png            tests/data/famous.txt opened, moved on to
#                                  its third puzzle, the menu "Sbírka" open
#   docs/output-menu.png           the menu "Uložit a tisk"
#   docs/long-read-progress.png    a sparse file of 4 GiB named on the command
#                                  line, its read's progress after 2 s
#   docs/pdf-sample-page1.png      page 1 of the sample's PDF (--pdf)
#   docs/pdf-field-explanations.png a page of its field explanations
#   docs/pdf-worksheet-page1.png   page 1 of famous.txt's worksheet
#   docs/marks-deuteranopia.png    the clash, blame and explained-field marks,
#                                  as shown and as a deuteranope sees them
#   docs/window-resized.png        the window resized to 1400 by 900, the
#                                  board grown with it
#   docs/scale125-1024x768.png     the whole screen of 1024 by 768 at 125 %
#   docs/notes-scale125-1024x768.png the same screen with a puzzle of two
#                                  solutions solved: the notes above the
#                                  text area, every word of them
#   docs/pdf-generated-worksheet-page1.png page 1 of a worksheet of new
#                                  puzzles (--pdf --generate)
#   docs/pdf-why-not-page.png      a page of field explanations with lines on
#                                  rejected digits, Norvig's 17-digit puzzle
#   docs/step-view.png             the solved sample at step 4 of its procedure,
#                                  with the candidates of every empty field
#   docs/hint.png                  the sample with its candidates shown and a
#                                  hint pressed twice: its technique, its field
#   docs/staged-hint.png           Norvig's 17-digit puzzle played up to its
#                                  pointing box, the hint pressed three times
#   docs/person-path.png           the solved sample walked along the person's
#                                  path, listed in the text area, at step 6
#   docs/why-not.png               a 17-digit puzzle solved and E0 clicked: step
#                                  14, and why the 2 the search rejected fails
#   docs/generated-puzzle.png      a new puzzle of the level medium (Ctrl+N, S)
#   docs/second-solution-marks.png the sample without five givens, solved: the
#                                  fields where another solution differs
#   docs/playing.png               the sample played: notes filled in, a right
#                                  and a wrong digit of the player's, checked
set -eu
cd "$(dirname "$0")/.."
self="$(pwd)/scripts/screenshots.sh"

if [ "${1:-}" = --inside ]; then
    # In the virtual X server: $2 the screenshot to take, $3 Xft.dpi or "",
    # $4 what to do; PUZZLE_FILE the puzzle file to start with (the sample
    # unless given). -noreset keeps the resource set here for the program
    # started next.
    [ -z "$3" ] || echo "Xft.dpi: $3" | xrdb -nocpp -merge
    unset QT_QPA_PLATFORM
    cd build
    ./sudoku_solver "${PUZZLE_FILE:-../fuzz/corpus/sample.txt}" &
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
        xdotool key ctrl+Return
        sleep 1
    }
    target=$window
    case "$4" in
    explain-c0)
        solve
        # The focus on A0 after the solve: two fields to the right, Return
        # to explain C0, then Ctrl+E to read the explanation.
        xdotool key --delay 50 Right Right Return ctrl+e
        sleep 1
        ;;
    resized)
        xdotool windowsize --sync "$window" 1400 900
        sleep 1
        solve
        xdotool key --delay 50 Right Right Return ctrl+e
        sleep 1
        ;;
    scaled)
        solve
        xdotool key --delay 50 Right Right Return ctrl+e
        sleep 1
        target=root
        ;;
    notes-scaled)
        solve
        target=root
        ;;
    clash)
        click_cell 2 0
        xdotool type 5
        # The focus to the empty E4, away from the marks.
        click_cell 4 4
        ;;
    click-e4)
        solve
        click_cell 4 4
        ;;
    click-e4-c0)
        solve
        click_cell 2 0
        # The focus away from the board, so that only the mark shows.
        xdotool key ctrl+e
        sleep 0.5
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
        click_cell 4 4
        ;;
    collection)
        click_cell 0 0
        xdotool key --delay 200 ctrl+Next ctrl+Next
        sleep 0.5
        xdotool key alt+s
        sleep 1
        ;;
    output-menu)
        xdotool key alt+u
        sleep 1
        ;;
    progress)
        sleep 1
        ;;
    step-view)
        solve
        xdotool key --delay 100 alt+Right alt+Right alt+Right alt+Right
        sleep 1
        ;;
    hint)
        # The candidates toggle, then the hint twice, wherever the focus is.
        xdotool key --delay 100 ctrl+m ctrl+h ctrl+h
        sleep 1
        ;;
    staged-hint)
        # The saved game opens played; three presses: the technique and its
        # box, the fields of its pattern, what it takes away.
        xdotool key --delay 300 ctrl+h ctrl+h ctrl+h
        sleep 1
        ;;
    person-path)
        solve
        # "Postup člověka", the path listed, then six of its steps walked.
        xdotool key --delay 100 alt+c ctrl+e alt+Right alt+Right alt+Right alt+Right alt+Right alt+Right
        sleep 1
        ;;
    why-not)
        solve
        click_cell 4 0
        ;;
    playing)
        # A game of the sample: every empty field's notes, a right digit in
        # C0, a wrong one in D0, then the check.
        xdotool key --delay 100 ctrl+g ctrl+m
        click_cell 2 0
        xdotool type 4
        click_cell 3 0
        xdotool type 2
        xdotool key ctrl+k
        sleep 0.5
        ;;
    esac
    case "$4" in
    collection | output-menu | progress)
        # The open menu is a window of its own: the screen's part where
        # the main window stands.
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$2"
        ;;
    *)
        import -window "$target" "$2"
        ;;
    esac
    kill "$program"
    exit 0
fi

scripts/install-deps.sh xvfb xauth xdotool x11-xserver-utils imagemagick python3-pil qt5ct poppler-utils
scripts/build.sh

# shoot <file> <screen> <Xft.dpi or ""> <what to do> [VARIABLE=value...]
# With PUZZLE set, the program starts with that puzzle file.
shoot() {
    file=$1
    screen=$2
    dpi=$3
    scenario=$4
    shift 4
    case "$file" in
    /*) ;;
    *) file="$(pwd)/$file" ;;
    esac
    env -u QT_QPA_PLATFORMTHEME "$@" xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" \
        "$self" --inside "$file" "$dpi" "$scenario"
}
shoot docs/screenshot.png 1280x800 "" explain-c0
shoot docs/hidpi-scale2.png 2560x1600 "" explain-c0 QT_SCALE_FACTOR=2
shoot docs/hidpi-192dpi.png 2560x1600 192 explain-c0
shoot docs/board-clash-marks.png 1280x800 "" clash
shoot docs/board-explained-field.png 1280x800 "" click-e4
shoot docs/board-blamed-digits.png 1280x800 "" blamed
shoot docs/collection.png 1280x800 "" collection PUZZLE_FILE=../tests/data/famous.txt
shoot docs/output-menu.png 1280x800 "" output-menu
sparse=$(mktemp -d)
truncate -s 4G "$sparse/large.txt"
shoot docs/long-read-progress.png 1280x800 "" progress PUZZLE_FILE="$sparse/large.txt"
rm -r "$sparse"

# Printed pages as --pdf writes them, without a display, rendered by
# poppler.
pages=$(mktemp -d)
build/sudoku_solver --pdf "$pages/sample.pdf" --explanations fuzz/corpus/sample.txt
build/sudoku_solver --pdf "$pages/worksheet.pdf" tests/data/famous.txt
pdftoppm -r 80 -png -singlefile -f 1 -l 1 "$pages/sample.pdf" docs/pdf-sample-page1
pdftoppm -r 80 -png -singlefile -f 4 -l 4 "$pages/sample.pdf" docs/pdf-field-explanations
pdftoppm -r 80 -png -singlefile -f 1 -l 1 "$pages/worksheet.pdf" docs/pdf-worksheet-page1
build/sudoku_solver --pdf "$pages/generated.pdf" --generate 3 --count 8 --seed 580483
pdftoppm -r 80 -png -singlefile -f 1 -l 1 "$pages/generated.pdf" docs/pdf-generated-worksheet-page1
# Norvig's 17-digit puzzle, one line of famous.txt: the page of field
# explanations where E0's, with its rejected 2, stands.
grep norvig-grid2-17-givens tests/data/famous.txt > "$pages/norvig.txt"
build/sudoku_solver --pdf "$pages/norvig.pdf" --explanations "$pages/norvig.txt"
page=1
while ! pdftotext -f "$page" -l "$page" "$pages/norvig.pdf" - | grep -q "v poli E0 nevede"; do
    page=$((page + 1))
done
pdftoppm -r 80 -png -singlefile -f "$page" -l "$page" "$pages/norvig.pdf" docs/pdf-why-not-page
rm -r "$pages"
shoot docs/window-resized.png 1600x1000 "" resized
shoot docs/scale125-1024x768.png 1024x768 "" scaled QT_SCALE_FACTOR=1.25
# The puzzle of the notes once cut off: two solutions, a proposal.
notes=$(mktemp --suffix=.txt)
echo 000000000600095000098000060800060003400803001700020006060000280000419005000080079 > "$notes"
shoot docs/notes-scale125-1024x768.png 1024x768 "" notes-scaled QT_SCALE_FACTOR=1.25 PUZZLE_FILE="$notes"
rm "$notes"

# The three marks side by side, the first three rows of the board, and
# below them the same through a deuteranope's eyes (the colour matrix of
# Machado, Oliveira and Fernandes, 2009, at full severity).
marks=$(mktemp -d)
shoot "$marks/clash.png" 1280x800 "" clash
shoot "$marks/blamed.png" 1280x800 "" blamed
shoot "$marks/explained.png" 1280x800 "" click-e4-c0
for mark in clash blamed explained; do
    convert "$marks/$mark.png" -crop 566x212+0+30 +repage "$marks/$mark-rows.png"
done
convert "$marks/clash-rows.png" "$marks/blamed-rows.png" "$marks/explained-rows.png" -bordercolor white -border 6 +append "$marks/shown.png"
convert "$marks/shown.png" -color-matrix "0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881" "$marks/deuteranopia.png"
convert "$marks/shown.png" "$marks/deuteranopia.png" -append docs/marks-deuteranopia.png
rm -r "$marks"
shoot docs/step-view.png 1280x800 "" step-view
shoot docs/hint.png 1280x800 "" hint
# A game of Norvig's 17-digit puzzle saved where its person's path comes to
# a pointing box: the steps before it played, every empty field's notes as
# the path leaves them.
game=$(mktemp --suffix=.sdk)
cat > "$game" <<EOF
[Puzzle]
4.....8.5
.3.......
...7.....
.2.....6.
....8.4..
....1....
...6.3.7.
5..2.....
1.4......
[State]
4.....8.5
.3.......
...7.....
.2.....6.
....8.4..
.4..1....
...6.3.7.
5.32.1...
1.4......
[PencilMarks]
. 1679 12679 139 2369 269 . 1239 .
26789 . 1256789 14589 24569 245689 12679 1249 124679
2689 15689 125689 . 234569 245689 12369 12349 123469
3789 . 15789 3459 34579 4579 13579 . 13789
3679 15679 15679 359 . 25679 . 12359 12379
36789 . 56789 359 . 25679 23579 23589 23789
289 89 289 . 459 . 1259 . 12489
. 6789 . . 479 . 69 489 4689
. 6789 . 589 579 5789 23569 23589 23689
EOF
shoot docs/staged-hint.png 1280x800 "" staged-hint PUZZLE_FILE="$game"
rm "$game"
shoot docs/person-path.png 1280x800 "" person-path
shoot docs/playing.png 1280x800 "" playing
# Norvig's 17-digit puzzle: at step 14 the search had rejected a 2 in E0.
puzzle=$(mktemp --suffix=.txt)
printf '%s\n' "4 0 0 0 0 0 8 0 5" "0 3 0 0 0 0 0 0 0" "0 0 0 7 0 0 0 0 0" "0 2 0 0 0 0 0 6 0" "0 0 0 0 8 0 4 0 0" \
    "0 0 0 0 1 0 0 0 0" "0 0 0 6 0 3 0 7 0" "5 0 0 2 0 0 0 0 0" "1 0 4 0 0 0 0 0 0" > "$puzzle"
shoot docs/why-not.png 1280x800 "" why-not PUZZLE_FILE="$puzzle"
rm "$puzzle"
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
shoot docs/second-solution-marks.png 1280x800 "" second-solution PUZZLE_FILE="$several"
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
