#!/usr/bin/env bash
# A data folder deleted under a running game: the game makes it again at its next save and holds
# it again, so a second game started on it is refused; and when another game has taken the folder
# in the meantime, this one writes nothing into it, says why, and exits with 3 as a run whose last
# save failed. The running game is stopped (SIGSTOP) while the folder changes under it, so the
# order is the same on every run. Run by CTest: DataFolderDeleted.sh <tunnelwight>
set -u
program=$1
work=$(mktemp -d)
data=$work/data
trap 'kill -CONT "$game" 2>/dev/null; kill "$game" "$holder" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
holder=
fail() { echo "$1"; [ -e "$work/game.log" ] && tail -20 "$work/game.log"; exit 1; }
saved() { compgen -G "$data/tw*.xml" >/dev/null; }
wait_for() {  # a condition, up to 30 s
    for _ in $(seq 300); do eval "$1" && return 0; sleep 0.1; done
    return 1
}

# A simulated run saves every 31 game seconds, many times a second of the wall clock.
"$program" --headless --seconds 100000 --data-dir "$data" >"$work/game.log" 2>&1 &
game=$!
wait_for saved || fail "the game saved nothing"

# The folder is deleted; the game's next save makes it again and takes the lock again.
kill -STOP "$game"
rm -rf "$data"
kill -CONT "$game"
wait_for saved || fail "the game did not save into the folder made again"
"$program" --headless --seconds 1 --data-dir "$data" >"$work/second.log" 2>&1
rc=$?
[ "$rc" -eq 1 ] || { cat "$work/second.log"; fail "a second game on the folder made again exited with $rc, not 1"; }
grep -q "is in use by another running game" "$work/second.log" || { cat "$work/second.log"; fail "the second game did not say why"; }
kill -0 "$game" 2>/dev/null || fail "the first game stopped"

# The folder is deleted again and another game takes it before this one saves: nothing of this
# game is written there, and it says so.
kill -STOP "$game"
rm -rf "$data"
mkdir "$data"
# The holder is the process with the lock, so the trap's kill lets the folder go.
(exec 9>"$data/tunnelwight.lock" && flock -n 9 && touch "$work/held" && exec sleep 600) </dev/null >/dev/null 2>&1 &
holder=$!
wait_for "[ -e '$work/held' ]" || fail "the folder could not be held for the test"
kill -CONT "$game"
wait_for "grep -q 'Save failed: the data folder $data is in use by another running game' '$work/game.log'" ||
    fail "the game did not say that another game holds the folder"
# The stop can land between a write's check of the folder and the write itself, so one write
# already past its check may land when the game goes on; nothing is written once the game has
# found the folder taken: what is there now stays as it is through the quit and its save.
listing() { (cd "$data" && find . -mindepth 1 ! -name tunnelwight.lock -printf '%p %s\n' | sort); }
before=$(listing)
[ "$(echo "$before" | grep -c .)" -le 3 ] || fail "the game wrote into the folder another game holds: $before"
kill -TERM "$game"
wait "$game"
rc=$?
[ "$rc" -eq 3 ] || fail "the game whose folder was taken exited with $rc, not 3"
after=$(listing)
[ "$after" = "$before" ] || fail "the game wrote into the folder another game holds: $(diff <(echo "$before") <(echo "$after"))"
echo "the folder made again is held again; one taken by another game is left alone"
