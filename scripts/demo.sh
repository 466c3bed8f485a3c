#!/usr/bin/env bash
# Starts the tool on a simulated host unit, no hardware needed: installs what
# is missing, builds the tool and the simulator (nothing else), serves the
# host on a pseudo-terminal and starts veluna with COM1 on it. The simulator
# ends with the tool.
#
#   scripts/demo.sh                     # erased host, key press after 1 s
#   scripts/demo.sh --pace --unit voice # simulator options, see --help
#
# The simulator's line log (every request and reply in hex) goes to
# build/hostsim.log.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake -S . -B build -G Ninja
# The two programs it starts, and what they need; no tests, no benchmarks.
cmake --build build --target veluna veluna-hostsim

hostsim=build/hostsim/veluna-hostsim
tool=build/app/veluna
for program in "$hostsim" "$tool"; do
  if [ ! -x "$program" ]; then
    echo "demo: $program was not built" >&2
    exit 1
  fi
done

link="$root/build/veluna-com1"
log="$root/build/hostsim.log"
device_file="$(mktemp)"
# Our own link from an earlier run that did not end; the simulator never
# replaces a live link.
if [ -L "$link" ]; then rm -f "$link"; fi

"$hostsim" --link "$link" "$@" >"$device_file" 2>"$log" &
hostsim_pid=$!
# shellcheck disable=SC2317 # called by the trap
stop_hostsim() {
  kill -TERM "$hostsim_pid" 2>/dev/null || true
  wait "$hostsim_pid" 2>/dev/null || true
  rm -f "$device_file"
}
trap stop_hostsim EXIT

for _ in $(seq 100); do
  [ -s "$device_file" ] && break
  if ! kill -0 "$hostsim_pid" 2>/dev/null; then
    cat "$log" >&2
    exit 1
  fi
  sleep 0.05
done
device="$(head -n 1 "$device_file")"
case "$device" in
  /dev/*) ;;
  *) cat "$device_file" "$log" >&2; exit 1 ;; # --help, or no device
esac
echo "demo: host unit simulated on $device (link $link), line log in $log"

status=0
VELUNA_COM1="$device" "$tool" || status=$?
exit "$status"
