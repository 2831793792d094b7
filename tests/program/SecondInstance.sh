#!/usr/bin/env bash
# A second game on a data folder that a running game holds says so and exits with 1; the first
# one plays on undisturbed. Run by CTest: SecondInstance.sh <tunnelwight>
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$first" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
"$program" --headless --realtime --seconds 30 --data-dir "$work/data" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 100); do [ -e "$work/data/tunnelwight.lock" ] && break; sleep 0.05; done
"$program" --headless --seconds 1 --data-dir "$work/data" >"$work/second.log" 2>&1
rc=$?
if [ "$rc" -ne 1 ]; then echo "the second game exited with $rc, not 1"; cat "$work/second.log"; exit 1; fi
if ! grep -q "is in use by another running game" "$work/second.log"; then echo "no message:"; cat "$work/second.log"; exit 1; fi
if ! kill -0 "$first" 2>/dev/null; then echo "the first game stopped:"; cat "$work/first.log"; exit 1; fi
echo "second instance refused"
