#!/bin/sh
# Checks that programs carry the hardening of the Release build: position-
# independent executables, relocations read-only and bound at start (full
# RELRO, -z now), the stack protector, _FORTIFY_SOURCE with optimisation,
# stack clash protection and, on x86, control-flow protection.
# _FORTIFY_SOURCE leaves a mark in a program only where it calls a libc
# function that it can check, stack clash protection only in functions with
# large or variable stack frames, and control-flow protection only when every
# object linked in has it (the static CaDiCaL library of Debian 12 has not), so
# these are read from the compile commands of the build the programs came
# from: every source must have been compiled with them.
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
[ "$sources" -gt 0 ] || fail "$commands" "no compile commands"
fortified=$(grep '"command"' "$commands" | grep -e '-D_FORTIFY_SOURCE=2' | grep -cE -e ' -O[123s] ' || true)
if [ "$fortified" -ne "$sources" ]; then
    fail "$commands" "$fortified of $sources sources compiled with -D_FORTIFY_SOURCE=2 and optimisation"
fi
# Every source compiled with the flag, given as a whole word.
compiled_with() {
    count=$(grep '"command"' "$commands" | grep -cE -e " $1( |\"|$)" || true)
    if [ "$count" -ne "$sources" ]; then
        fail "$commands" "$count of $sources sources compiled with $1"
    fi
}
compiled_with -fstack-clash-protection
case $(uname -m) in
x86_64 | i?86) compiled_with -fcf-protection ;;
esac
[ "$status" -eq 0 ] && echo "hardened: $*"
exit "$status"
