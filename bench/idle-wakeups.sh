#!/usr/bin/env bash
# How often an idle Quillet wakes, and the CPU it spends, in its four idle states:
#   shown    one timer window shown, nothing running
#   running  one timer running (a one-hour countdown), its window closed
#   waiting  one timer waiting for a program to end, its window closed
#   stopped  nothing running, no window shown
# Each state is a fresh launch of the program's own launch steps (the start-up probe), in dry run, with
# fresh folders, on a private bus; under its own Xvfb when there is one, else offscreen. The first SETTLE
# seconds after the launch (the caret's rest included) are not counted; then SECONDS are, by
# bench/idle-sample.sh (which says what a wake-up is).
#
#   bench/idle-wakeups.sh [BUILD] [SECONDS]      (SETTLE=15, STATES="shown running waiting stopped")
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
seconds=${2:-30}
settle=${SETTLE:-15}
states=${STATES:-shown running waiting stopped}
probe="$build/bench/quillet-startup-probe"
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if command -v Xvfb >/dev/null; then
  . "$here/xvfb.sh"
  start_xvfb
  screen="Xvfb $DISPLAY"
else
  export QT_QPA_PLATFORM=offscreen
  screen="offscreen"
fi
export QUILLET_DRY_RUN=1

echo "idle Quillet on $screen: ${seconds} s counted, ${settle} s after the launch"
for state in $states; do
  home="$work/$state"
  mkdir -p "$home"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    dbus-run-session -- sh -c 'echo $$ >"$0"; exec "$@"' "$home/pid" "$probe" --idle "$state" >/dev/null 2>&1 &
  runner=$!
  sleep "$settle"
  pid=$(cat "$home/pid")
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$state: the program had ended"
    continue
  fi
  read -r wakeups switches cpu method < <("$here/idle-sample.sh" "$pid" "$seconds")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  printf '%-8s %6s wake-ups/s  %6s switches/s (all threads)  %5s ms CPU a minute  [%s]\n' \
    "$state:" "$wakeups" "$switches" "$cpu" "$method"
done
