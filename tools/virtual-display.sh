# Sourced by the scripts that need a virtual display of their own.

# start_virtual_display FIRST LOG: starts Xvfb with a 1024 x 768 x 24 screen on the first free
# display number from FIRST on (so that parallel runs and a user's X server do not collide),
# exports DISPLAY and sets xvfb_pid.
start_virtual_display() {
  local first=$1 log=$2 n
  for n in $(seq "$first" $((first + 99))); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp </dev/null >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      if [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      # Another run took this number in the meantime: try the next one.
      kill -0 "$xvfb_pid" 2>/dev/null || continue 2
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
  done
  xvfb_pid=""
  echo "no virtual display could be started; see $log" >&2
  return 1
}

# stop_virtual_display: ends the Xvfb that start_virtual_display started, if any.
stop_virtual_display() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
