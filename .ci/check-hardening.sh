#!/bin/sh
# Checks that programs carry the hardening of the Release build: position-
# independent executables, relocations read-only and bound at start (full
# RELRO, -z now), the stack protector, and _FORTIFY_SOURCE with optimisation.
# _FORTIFY_SOURCE leaves a mark in a program only where it calls a libc
# function that it can check, so that one is read from the compile commands
# of the build the programs came from.
# Usage: .ci/check-hardening.sh compile_commands.json program...
set -eu
commands=$1
shift
status=0
fail() {
    echo "$1: $2" >&2
    status=1
}

for program in "$@"; do
    readelf -hW "$program" | grep -Eq 'Type:[[:space:]]+DYN' || fail "$program" "not position-independent"
    readelf -dW "$program" | grep -Eq 'FLAGS_1.*PIE' || fail "$program" "not linked as PIE"
    readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "$program" "no read-only relocations (-z relro)"
    readelf -dW "$program" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "$program" "relocations not bound at start (-z now)"
    readelf --dyn-syms -W "$program" | grep -q '__stack_chk_fail' || fail "$program" "no stack protector"
done

sources=$(grep -c '"command"' "$commands" || true)
fortified=$(grep '"command"' "$commands" | grep -e '-D_FORTIFY_SOURCE=2' | grep -cE -e ' -O[123s] ' || true)
if [ "$sources" -eq 0 ] || [ "$fortified" -ne "$sources" ]; then
    fail "$commands" "$fortified of $sources sources compiled with -D_FORTIFY_SOURCE=2 and optimisation"
fi
[ "$status" -eq 0 ] && echo "hardened: $*"
exit "$status"
