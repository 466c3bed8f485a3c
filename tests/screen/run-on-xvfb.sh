#!/usr/bin/env bash
# Runs one command on a fresh X server (Xvfb, on a free display) under a
# window manager, then stops both.
#   run-on-xvfb.sh [--size WxH] [--wm openbox|twm|none] [--] command [args...]
set -euo pipefail

size=1280x1024
wm=openbox
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --wm) wm=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--size WxH] [--wm openbox|twm|none] [--] command..." >&2; exit 2; }

for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done
[ "$wm" = none ] || command -v "$wm" >/dev/null || { echo "$wm is missing: run scripts/setup.sh" >&2; exit 1; }

work=$(mktemp -d)
server=
manager=
stop() {
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -z "$manager" ] || wait "$manager" 2>/dev/null || true
  [ -z "$server" ] || wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
read -r -t 20 number <"$work/display" || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

# The window manager is ready once it owns the screen's WM selection.
case "$wm" in
  openbox)
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$work/wm.log" 2>&1 &
    manager=$! ;;
  twm)
    # Windows go where they ask to be, without the operator placing them;
    # the server's built-in font, so that no X font package is needed.
    printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\n' >"$work/twmrc"
    for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do
      printf '%s "fixed"\n' "$font" >>"$work/twmrc"
    done
    twm -f "$work/twmrc" >"$work/wm.log" 2>&1 &
    manager=$! ;;
esac
case "$wm" in
  openbox)
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done ;;
  twm) sleep 1 ;; # twm announces itself nowhere
esac
if [ -n "$manager" ] && ! kill -0 "$manager" 2>/dev/null; then
  echo "$wm did not start:" >&2
  cat "$work/wm.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
set +e
"$@"
status=$?
set -e
exit $status
