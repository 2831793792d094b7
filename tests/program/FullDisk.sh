#!/usr/bin/env bash
# A game whose disk is full plays on, says that saving fails and exits with status 3; once there
# is room again the next start loads the last save that was written. The data folder is a small
# tmpfs mounted in a mount namespace of this script's own, so nothing outlives it; where the
# machine allows no such mount the test is skipped (77). Run by CTest: FullDisk.sh <tunnelwight>
set -u
program=$1
if [ "${TW_FULL_DISK_INNER:-}" != 1 ]; then
  unshare --mount true 2>/dev/null || { echo "no mount namespace here: skipped"; exit 77; }
  TW_FULL_DISK_INNER=1 unshare --mount --propagation private bash "$0" "$@"
  exit $?
fi
work=$(mktemp -d)
trap 'umount "$work/data" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/data"
mount -t tmpfs -o size=4m tmpfs "$work/data" 2>/dev/null || { echo "no tmpfs here: skipped"; exit 77; }
run() { "$program" --headless --seconds "$1" --data-dir "$work/data" >"$work/$2.log" 2>&1; }

run 5 first || { echo "the first run failed:"; tail -n 5 "$work/first.log"; exit 1; }
saves=$(ls "$work/data" | grep -cE '^tw[0-9]+\.xml$')
[ "$saves" -ge 1 ] || { echo "the first run left no save"; exit 1; }
# Nothing left: every later write fails.
dd if=/dev/zero of="$work/data/filler" bs=4k >/dev/null 2>&1 || true

run 70 full
rc=$?
if [ "$rc" -ne 3 ]; then echo "a run on a full disk exited with $rc, not 3:"; tail -n 8 "$work/full.log"; exit 1; fi
grep -q "Save failed: .*No space left on device" "$work/full.log" || { echo "no failed save was logged:"; tail -n 8 "$work/full.log"; exit 1; }
grep -q "the game could not be saved when it quit: .*No space left on device" "$work/full.log" ||
  { echo "the quit did not say the last save failed:"; tail -n 5 "$work/full.log"; exit 1; }
[ "$(ls "$work/data" | grep -cE '^tw[0-9]+\.xml$')" -eq "$saves" ] || { echo "a save came or went on the full disk"; exit 1; }

rm "$work/data/filler"
run 5 again || { echo "the run after the disk had room again exited with $?:"; tail -n 5 "$work/again.log"; exit 1; }
grep -q "^Loaded save tw" "$work/again.log" || { echo "the last good save did not load:"; tail -n 5 "$work/again.log"; exit 1; }
echo "a full disk is told, the exit status says so, and the last save loads afterwards"
