#!/usr/bin/env bash
# Quillet side by side with two Qt shutdown timers from Debian (KShutdown and qshutdown), used only as
# a yardstick: each is launched and left to sit, never asked to act. Interleaved rounds on one private
# Xvfb, each program in its own private bus with fresh folders; Quillet in dry run.
#
#   bench/peers.sh [BUILD]        (RUNS=3, IDLE=60 seconds, SETTLE=12 seconds)
#
# Per program and round: start to its first top-level window mapped (the root window's MapNotify, from
# a timestamp taken at exec), resident and proportional memory 3 s after the map (smaps_rollup), and,
# SETTLE s after the map, CPU, context switches and wake-ups over IDLE s (bench/idle-sample.sh: perf,
# else /proc). Quillet is measured two ways: its window shown and nothing running ("quillet"), and
# with a one-hour countdown started by clicking Start and its window closed ("quillet-timer"). Prints
# medians with min-max, and the ratios Quillet/peer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-3}
idle=${IDLE:-60}
settle=${SETTLE:-12}
quillet="$build/Quillet.app/Contents/MacOS/Quillet"
[ -x "$quillet" ] || { echo "no $quillet: run make build first" >&2; exit 1; }

# What it needs, from Debian.
needed=()
for package in xvfb xdotool x11-utils linux-perf kshutdown qshutdown; do
  dpkg -s "$package" >/dev/null 2>&1 || needed+=("$package")
done
if [ ${#needed[@]} -gt 0 ]; then
  sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${needed[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb=
xev=
groups=()
cleanup() {
  for group in "${groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
  [ -n "$xev" ] && kill "$xev" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/xvfb.sh"
start_xvfb
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

# Every top-level window mapped, with the moment it was seen.
stdbuf -oL xev -root -event substructure 2>/dev/null | while read -r line; do
  case "$line" in MapNotify*) date +%s%N >>"$work/maps" ;; esac
done &
xev=$!
sleep 0.5
touch "$work/maps"

# launch NAME COMMAND...: starts it in its own process group and private bus, waits for its first window;
# leaves $pid, $group and $start_ms.
launch() {
  local name=$1 dir="$work/$1"
  shift
  rm -rf "$dir" && mkdir -p "$dir/home"
  # Quillet's later launches open a timer window; its first one shows the introduction instead.
  if [ "$name" = quillet ] || [ "$name" = quillet-timer ]; then
    mkdir -p "$dir/home/config/Vendane"
    printf '[General]\nalreadyLaunched=true\n' >"$dir/home/config/Vendane/Quillet.conf"
  fi
  local maps_before
  maps_before=$(wc -l <"$work/maps")
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_DATA_HOME="$dir/home/data" \
    XDG_STATE_HOME="$dir/home/state" XDG_CACHE_HOME="$dir/home/cache" QUILLET_DRY_RUN=1 \
    setsid dbus-run-session -- sh -c 'echo $$ >"$0"; date +%s%N >"$0.t0"; exec "$@"' "$dir/pid" "$@" \
    >"$dir/log" 2>&1 &
  group=$!
  groups+=("$group")
  for _ in $(seq 200); do
    [ "$(wc -l <"$work/maps")" -gt "$maps_before" ] && break
    sleep 0.05
  done
  pid=$(cat "$dir/pid")
  if [ "$(wc -l <"$work/maps")" -le "$maps_before" ]; then
    start_ms=NA
  else
    start_ms=$((($(sed -n "$((maps_before + 1))p" "$work/maps") - $(cat "$dir/pid.t0")) / 1000000))
  fi
}

memory() { awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { printf "%.1f %.1f\n", r / 1024, p / 1024 }' "/proc/$1/smaps_rollup"; }

# Starts a one-hour Sleep countdown in Quillet's window the way a user does, then closes the window.
startTimerAndClose() {
  local window
  window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
  [ -n "$window" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH * 33 / 100)) $((HEIGHT * 29 / 100)) click 1
  xdotool type --delay 50 01
  xdotool mousemove --window "$window" $((WIDTH * 71 / 100)) $((HEIGHT * 68 / 100)) click 1
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 85 / 100)) click 1
  sleep 0.5
  xdotool key ctrl+w
  sleep 1
  # Quillet ends with no window and nothing running: still here means the timer runs.
  kill -0 "$1" 2>/dev/null && ! xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1
}

programs=(quillet kshutdown qshutdown quillet-timer)
command_of() {
  case $1 in
  quillet | quillet-timer) echo "$quillet" ;;
  kshutdown) echo kshutdown ;;
  qshutdown) echo qshutdown ;;
  esac
}

results="$work/results"
: >"$results"
for round in $(seq "$runs"); do
  # Each round starts with another program, so that none is always first to warm the caches.
  order=()
  for i in 0 1 2; do order+=("${programs[$(((i + round - 1) % 3))]}"); done
  order+=(quillet-timer)
  pids=()
  for name in "${order[@]}"; do
    launch "$name" "$(command_of "$name")"
    if [ "$start_ms" = NA ]; then
      echo "round $round: $name mapped no window" >&2
      continue
    fi
    sleep 3
    read -r rss pss < <(memory "$pid")
    if [ "$name" = quillet-timer ] && ! startTimerAndClose "$pid"; then
      echo "round $round: the Quillet timer could not be started; quillet-timer left out" >&2
      kill -- "-$group" 2>/dev/null || true
      continue
    fi
    echo "$name start_ms $start_ms" >>"$results"
    echo "$name rss_mib $rss" >>"$results"
    echo "$name pss_mib $pss" >>"$results"
    pids+=("$name:$pid")
  done
  # All of the round's programs sit side by side; each is sampled over the same stretch.
  sleep "$settle"
  samplers=()
  for entry in "${pids[@]}"; do
    "$here/idle-sample.sh" "${entry#*:}" "$idle" >"$work/sample.${entry%%:*}" &
    samplers+=($!)
  done
  for sampler in "${samplers[@]}"; do wait "$sampler" || true; done
  for entry in "${pids[@]}"; do
    read -r wakeups switches cpu method <"$work/sample.${entry%%:*}"
    echo "${entry%%:*} wakeups_per_s $wakeups" >>"$results"
    echo "${entry%%:*} switches_per_s $switches" >>"$results"
    echo "${entry%%:*} cpu_ms_per_min $cpu" >>"$results"
    echo "$method" >"$work/method"
  done
  for group in "${groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
  groups=()
  sleep 1
  echo "round $round of $runs done" >&2
done

# The table: median (min-max) per program and measure, then Quillet/peer ratios of the medians.
measures="start_ms rss_mib pss_mib wakeups_per_s switches_per_s cpu_ms_per_min"
stats() { # program measure -> "median min max" or "NA"
  awk -v p="$1" -v m="$2" '$1 == p && $2 == m && $3 != "NA" { print $3 }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) { print "NA"; exit }
      med = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print med, v[1], v[NR] }'
}
echo
echo "Quillet and its peers: $runs interleaved runs, ${idle} s idle each, $(date -u +%Y-%m-%d)," \
  "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
  "CPU and switches by $(cat "$work/method" 2>/dev/null || echo nothing)"
echo
printf '| %-14s |' measure
for name in quillet quillet-timer kshutdown qshutdown; do printf ' %-22s |' "$name"; done
printf ' %-13s | %-13s |\n' "Quillet/KSh." "Quillet/qsh."
printf '|%s|' "----------------"
for _ in 1 2 3 4; do printf '%s|' "------------------------"; done
printf '%s|%s|\n' "---------------" "---------------"
for measure in $measures; do
  printf '| %-14s |' "$measure"
  for name in quillet quillet-timer kshutdown qshutdown; do
    read -r med min max < <(stats "$name" "$measure")
    if [ "$med" = NA ]; then printf ' %-22s |' "-"; else printf ' %-22s |' "$(printf '%g (%g-%g)' "$med" "$min" "$max")"; fi
  done
  read -r q _ < <(stats quillet "$measure")
  for peer in kshutdown qshutdown; do
    read -r p _ < <(stats "$peer" "$measure")
    awk -v q="$q" -v p="$p" 'BEGIN { if (q == "NA" || p == "NA" || p == 0) printf " %-13s |", "-"; else printf " %-13.2f |", q / p }'
  done
  echo
done
