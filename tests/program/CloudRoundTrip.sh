#!/usr/bin/env bash
# The cloud copy through a server: a game plays against a tunnelwight-backend on loopback and
# leaves (which writes the cloud copy); its local saves are then lost; the next start on the same
# device gets its progress back from the server. A second device, a new player, starts from
# nothing. Run by CTest: CloudRoundTrip.sh <tunnelwight> <tunnelwight-backend>
set -u
game=$1
server=$2
work=$(mktemp -d)
srv=
trap '[ -n "$srv" ] && kill "$srv" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$1"; shift; for f in "$@"; do echo "--- $f"; tail -n 30 "$f"; done; exit 1; }

"$server" --store "sqlite:$work/server.db" --listen 127.0.0.1:0 >"$work/server.log" 2>&1 &
srv=$!
url=
for _ in $(seq 200); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/server.log" | head -n 1)
    [ -n "$url" ] && break
    sleep 0.05
done
[ -n "$url" ] || fail "the server did not start" "$work/server.log"

# The blocks broken, from the mining summary the game logs when it stops.
broken() { grep -o 'Mining in [A-Za-z]*: [0-9]* blocks broken' "$1" | tail -n 1 | grep -o '[0-9]* blocks' | grep -o '[0-9]*'; }
play() { "$game" --headless --data-dir "$work/$1" --backend "$url" "${@:2}" >"$work/$1.log" 2>&1 || fail "the game failed" "$work/$1.log"; }

play device --seconds 600 --gear 5
first=$(broken "$work/device.log")
[ "${first:-0}" -gt 0 ] || fail "the first game broke no blocks" "$work/device.log"
cp "$work/device.log" "$work/first.log"

rm -f "$work"/device/tw*.xml
play device --seconds 5
grep -q "Loaded a save from outside" "$work/device.log" || fail "the server's copy was not loaded" "$work/device.log" "$work/server.log"
# The tutorial shown next may dig a block or two in those seconds.
again=$(broken "$work/device.log")
[ "${again:-0}" -ge "$first" ] || fail "the progress came back as $again blocks, not $first" "$work/first.log" "$work/device.log"

# A new player's first seconds are the first tutorial's, whose taps dig a block or two.
play other-device --seconds 5
other=$(broken "$work/other-device.log")
! grep -q "Loaded a save from outside" "$work/other-device.log" || fail "a new player on another device got a save" "$work/other-device.log"
[ "${other:-0}" -lt "$first" ] || fail "a new player on another device started with $other blocks" "$work/other-device.log"
echo "the cloud copy came back from $url: $first blocks broken"
