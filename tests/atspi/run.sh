#!/bin/bash
# Runs check_window.py against both real editions, as a screen reader
# sees them: a session bus of its own, a virtual X server, the accessibility
# bus launched and announced on the X root window, then the program with
# Qt's accessibility bridge on.
#   tests/atspi/run.sh [build folder]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"

if [ "${2:-}" != --inside ]; then
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$build" --inside
fi

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate
done
[ -n "$launcher" ] || { echo "at-spi-bus-launcher not found" >&2; exit 1; }
"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT

# The registry starts on the first question; Qt registers only with a
# registry that is there.
for _ in $(seq 50); do
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0)" 2>/dev/null && break
    sleep 0.1
done
address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"
export AT_SPI_BUS_ADDRESS="$address"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR

cd "$build"
echo "-- the full edition, the sample named on its command line"
/usr/bin/python3 "$here/check_window.py" ./sudoku_solver "$here/../../fuzz/corpus/sample.txt"
echo "-- the basic edition, the sample pasted"
/usr/bin/python3 "$here/check_window.py" ./sudoku_solver_basic
