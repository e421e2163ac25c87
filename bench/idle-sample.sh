#!/usr/bin/env bash
# Samples an idle process for SECONDS and prints one line: wake-ups a second, context switches a second
# (all threads), CPU milliseconds a minute, and what measured them.
#
#   bench/idle-sample.sh PID SECONDS
#
# A wake-up is one burst of activity after the process was idle: switches of any of its threads less
# than 20 ms apart are one wake-up (a timer that fires and paints, with the X round trip that the
# paint makes, is one). With perf, the bursts come from the sched_switch tracepoint and the CPU and
# switches from `perf stat -e task-clock,context-switches`; without it, from /proc (CPU in 10 ms ticks,
# and wake-ups taken as the main thread's switches, which counts every round trip as well).
set -euo pipefail
pid=$1
seconds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if perf stat -e task-clock -- true >/dev/null 2>&1; then
  perf stat -x, -e task-clock,context-switches -p "$pid" -o "$work/stat" -- sleep "$seconds" >/dev/null 2>&1 &
  stat=$!
  bursts=
  if perf record -q -e sched:sched_switch -p "$pid" -o "$work/switches" -- sleep "$seconds" >/dev/null 2>&1; then
    bursts=$(perf script -i "$work/switches" -F time 2>/dev/null | tr -d ' :' |
      awk 'NF { if (last == "" || $1 - last > 0.020) n++; last = $1 } END { print n + 0 }')
  fi
  wait "$stat"
  cpu_ms=$(awk -F, '/task-clock/ { print $1 }' "$work/stat")
  switches=$(awk -F, '/context-switches/ { print $1 }' "$work/stat")
  method=perf
  [ -z "$bursts" ] && bursts=NA && method="perf (no sched tracepoint: no wake-ups)"
else
  count() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
  mainCount() { awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 } END { print s + 0 }' "/proc/$pid/task/$pid/status"; }
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  all0=$(count) main0=$(mainCount) cpu0=$(ticks)
  sleep "$seconds"
  switches=$(($(count) - all0))
  bursts=$(($(mainCount) - main0))
  cpu_ms=$(( ($(ticks) - cpu0) * 1000 / $(getconf CLK_TCK) ))
  method="/proc (utime+stime, voluntary+nonvoluntary switches)"
fi
awk -v b="$bursts" -v w="$switches" -v c="$cpu_ms" -v s="$seconds" -v m="$method" 'BEGIN {
  printf "%s %.3f %.1f %s\n", (b == "NA" ? "NA" : sprintf("%.3f", b / s)), w / s, c * 60 / s, m }'
