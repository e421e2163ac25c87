# Sourced by the benchmark scripts: start_xvfb starts an Xvfb of its own on the first free display from
# :90, waits for it, exports DISPLAY and QT_QPA_PLATFORM=xcb, and leaves its pid in $xvfb for the
# caller's cleanup.
start_xvfb() {
  local display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
}
