"""The window as a screen reader gets it through AT-SPI.

Started by run.sh with the program, and for the full edition a puzzle file
(the basic edition gets the same puzzle pasted). Reads the board as a
table (rows, columns, headers, a cell's position), a few cells with their
names, digits and states, the names of the two boxes and the text area;
types a clash and reads the two cells' states; solves with Ctrl+Return and
hears the status note and the focus on A0; explains C0 with Return and
hears its new state; reads the explanation's text and the snapshot's text
alternative; moves to the explanation with Ctrl+E and hears the focus land
there; then pastes a whole puzzle with a middle click from the X selection
and hears a refused paste's note; plays the sample with Ctrl+G and reads the
player's digit, a wrong digit after Ctrl+K and a field with notes; then
asks the hint with Ctrl+H and reads its stages: the wrong digit named and
erased, the notes that lack the solution's digit, a technique's first two
stages. Exits 1 at the first check that fails.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The full edition loads the puzzle file named on its command line; the
# basic edition takes no file, and the sample is pasted into it instead.
program = sys.argv[1]
puzzle = sys.argv[2] if len(sys.argv) > 2 else None
SAMPLE = "530070000600195000098000060800060003400803001700020006060000280000419005000080079"
failures = 0
events = []


def on_event(event):
    try:
        data = event.any_data if isinstance(event.any_data, str) else None
        events.append((event.type, event.source.name, event.source.getRoleName(), data, event.detail1))
    except Exception:  # an object gone meanwhile
        pass


def pump(seconds):
    """Lets AT-SPI's events come in for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def check(what, actual, expected):
    """Compares a value; a callable is asked again, with events let in
    between, until it gives the expected value or five seconds have passed,
    so that a slow machine does not fail the check."""
    global failures
    if callable(actual):
        get = actual
        end = time.time() + 5
        actual = get()
        while actual != expected and time.time() < end:
            pump(0.1)
            actual = get()
    if actual == expected:
        print(f"ok    {what}: {actual!r}")
    else:
        failures += 1
        print(f"FAIL  {what}: {actual!r}, expected {expected!r}")


def heard(kind, name=None, role=None, data=None):
    """Whether an event of this kind came from such an object since the last look."""
    for event_type, source_name, source_role, event_data, detail in events:
        if not event_type.startswith(kind):
            continue
        if name is not None and source_name != name:
            continue
        if role is not None and source_role != role:
            continue
        if data is not None and event_data != data:
            continue
        return True
    return False


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(accessible, button=1):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", str(button))
    pump(0.5)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


pyatspi.Registry.registerEventListener(
    on_event,
    "object:state-changed:showing",
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "focus:",
)

window_process = subprocess.Popen([program] + ([puzzle] if puzzle else []))
try:
    application = None
    for _ in range(100):
        pump(0.1)
        desktop = pyatspi.Registry.getDesktop(0)
        name = program.rsplit("/", 1)[-1]
        application = next((app for app in desktop if app is not None and app.name == name), None)
        if application is not None and application.childCount > 0:
            break
    if application is None:
        print("FAIL  the program never showed itself on the accessibility bus")
        sys.exit(1)
    frame = application[0]
    check("window", (frame.getRoleName(), frame.name), ("frame", "Řešitel sudoku"))
    xdotool("search", "--sync", "--name", "Řešitel sudoku", "windowfocus", "--sync")
    pump(1)
    if not puzzle:
        # The focus is on A0 when the window opens.
        subprocess.run(["xclip", "-selection", "clipboard"], input=SAMPLE.encode(), check=True)
        xdotool("key", "ctrl+v")
        pump(0.5)

    board = find(frame, lambda o: o.getRole() == pyatspi.ROLE_TABLE)
    check("the board is a table named", board.name if board else None, "Sudoku")
    table = board.queryTable()
    check("rows and columns", (table.nRows, table.nColumns), (9, 9))
    check("row header of row 4", table.getRowHeader(4).name, "4")
    check("column header of column E", table.getColumnHeader(4).name, "E")

    def cell(coordinate):
        return table.getAccessibleAt(int(coordinate[1]), "ABCDEFGHI".index(coordinate[0]))

    def reads(coordinate):
        """What a screen reader says of a cell: name, digit, state."""
        accessible = cell(coordinate)
        return (accessible.name, text_of(accessible), accessible.description)

    e4 = cell("E4")
    check("E4's place in the table",
          (e4.getRoleName(), table.getRowAtIndex(e4.getIndexInParent()),
           table.getColumnAtIndex(e4.getIndexInParent())), ("table cell", 4, 4))
    check("A0 of the loaded sample", lambda: reads("A0"), ("A0", "5", "zadaná číslice"))
    check("E4 of the loaded sample", lambda: reads("E4"), ("E4", "", "prázdné pole"))
    def labels(accessible):
        """The names of the labels a screen reader names a control by."""
        names = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    boxes = pyatspi.findAllDescendants(frame, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX)
    check("the two boxes, labelled", sorted(tuple(labels(box)) for box in boxes),
          [("Co vysvětlit",), ("Pole k vysvětlení",)])
    area = find(frame, lambda o: o.name == "Vysvětlení")
    check("the text area", area.getRoleName() if area else None, "text")

    # A second 5 in C0 of the first row: both 5s in clash.
    click(cell("C0"))
    xdotool("type", "5")
    pump(0.5)
    check("C0 in clash", lambda: reads("C0"), ("C0", "5", "zadaná číslice, porušuje pravidla"))
    check("A0 in clash", lambda: reads("A0"), ("A0", "5", "zadaná číslice, porušuje pravidla"))
    xdotool("key", "BackSpace")
    pump(0.3)
    check("C0 emptied", lambda: reads("C0"), ("C0", "", "prázdné pole"))

    # Ctrl+Return solves; the note is a notification shown anew, the focus
    # goes to A0.
    events.clear()
    xdotool("key", "ctrl+Return")
    pump(1.5)
    check("the solve's note announced",
          lambda: heard("object:state-changed:showing", name="Sudoku má právě jedno řešení.", role="notification"), True)
    check("the focus on A0 after the solve", lambda: heard("object:state-changed:focused", name="A0"), True)
    check("E4 solved", lambda: reads("E4"), ("E4", "5", "číslice doplněná programem"))

    # Return on C0 explains it; the focused cell's new state is announced.
    events.clear()
    xdotool("key", "Right", "Right", "Return")
    pump(1)
    check("C0's new state announced",
          lambda: heard("object:property-change:accessible-description", name="C0"), True)
    check("C0 explained", lambda: reads("C0"), ("C0", "4", "číslice doplněná programem, vysvětlované pole"))
    check("the explanation's first line", lambda: text_of(area).split("\n")[0],
          "Sudoku před řešením pole C0 (Krok 31):")

    def alternative(line):
        lines = area.description.split("\n")
        return lines[line] if line < len(lines) else None

    check("the snapshot in words, heading", lambda: alternative(0), "Sudoku před řešením pole C0, po řádcích:")
    check("the snapshot in words, row 0", lambda: alternative(1),
          "Řádek 0: 5, 3, vysvětlované pole, 6, 7, 8, 9, 1, 2.")
    check("the snapshot in words, row 6", lambda: alternative(7),
          "Řádek 6: prázdné pole, 6, 2 prázdná pole, 3, prázdné pole, 2, 8, prázdné pole.")

    # Ctrl+E: the explanation gets the focus, and is read from there.
    events.clear()
    xdotool("key", "ctrl+e")
    pump(1)
    check("the focus on the explanation after Ctrl+E",
          lambda: heard("object:state-changed:focused", name="Vysvětlení"), True)

    # Back to the puzzle, then a whole puzzle from the X selection by a
    # middle click, and a paste that is refused.
    xdotool("key", "Escape", "ctrl+z")
    check("Ctrl+Z: back to the puzzle", lambda: reads("E4"), ("E4", "", "prázdné pole"))
    # The sample's solution as a puzzle: E4, empty in the sample, gets a 5.
    solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179"
    subprocess.run(["xclip", "-selection", "primary"], input=solution.encode(), check=True)
    click(cell("E4"), button=2)
    check("a middle click pastes the X selection's puzzle", lambda: reads("E4"), ("E4", "5", "zadaná číslice"))
    events.clear()
    subprocess.run(["xclip", "-selection", "clipboard"], input=solution[:80].encode(), check=True)
    click(cell("E4"))
    xdotool("key", "ctrl+v")
    pump(1)
    check("a refused paste's note announced",
          lambda: heard("object:state-changed:showing", name="Sudoku nebylo vloženo: text má 80 polí místo 81.",
                role="notification"), True)

    # A game of the sample: the player's digit, a wrong one after Ctrl+K,
    # and notes typed with Ctrl and digits.
    subprocess.run(["xclip", "-selection", "clipboard"], input=SAMPLE.encode(), check=True)
    xdotool("key", "ctrl+v")
    pump(0.5)
    xdotool("key", "ctrl+g")
    check("E4 empty in the game", lambda: reads("E4"), ("E4", "", "prázdné pole"))
    xdotool("type", "5")
    check("E4 the player's digit", lambda: reads("E4"), ("E4", "5", "vaše číslice"))
    click(cell("C0"))
    xdotool("type", "2")
    events.clear()
    xdotool("key", "ctrl+k")
    check("C0 a wrong digit after Ctrl+K", lambda: reads("C0"), ("C0", "2", "vaše číslice, chybná"))
    check("the check's note announced",
          lambda: heard("object:state-changed:showing", name="Kontrola: 1 chybná číslice, poznámky bez chyby.",
                role="notification"), True)
    click(cell("G4"))
    xdotool("key", "ctrl+2", "ctrl+6")
    check("G4 with notes", lambda: reads("G4"), ("G4", "", "prázdné pole, poznámky 2, 6"))

    # The staged hint: the wrong digit first, named and then erased; then
    # G4's notes, which lack its 7; then a technique, a stage at a press.
    events.clear()
    xdotool("key", "ctrl+h")
    pump(0.5)
    check("the hint names the wrong digit", lambda: text_of(area),
          "Číslice 2 v poli C0 je chybná: v řešení je tu jiná.\n")
    check("the hint's next press announced",
          lambda: heard("object:state-changed:showing",
                        name="Dalším stiskem Nápovědy chybnou číslici z pole C0 smažete.", role="notification"), True)
    check("C0 framed by the hint", lambda: reads("C0"), ("C0", "2", "vaše číslice, chybná, vysvětlované pole"))
    xdotool("key", "ctrl+h")
    pump(0.5)
    check("the hint erased C0", lambda: reads("C0"), ("C0", "", "prázdné pole"))
    xdotool("key", "ctrl+h")
    pump(0.5)
    check("the hint names G4's notes", lambda: text_of(area),
          "V poznámkách pole G4 chybí číslice, kterou má pole v řešení.\n")
    xdotool("key", "ctrl+h")
    pump(0.5)
    check("G4's notes filled in again", lambda: reads("G4"), ("G4", "", "prázdné pole, poznámky 7, 9"))
    xdotool("key", "ctrl+h", "ctrl+h")
    pump(0.5)
    check("a technique's first two stages", lambda: text_of(area),
          "Nahá jednička ve čtverci 3x3 A3–C5.\nVšimněte si pole B4.\n")
finally:
    window_process.terminate()
    window_process.wait(timeout=10)

print(f"{failures} failed")
sys.exit(1 if failures else 0)
