# Sourced by the scripts that need a virtual display of their own.

# start_virtual_display FIRST LOG [LAYOUT]: starts Xvfb on the first free display number from
# FIRST on (so that parallel runs and a user's X server do not collide), exports DISPLAY and
# sets xvfb_pid. LAYOUT says which monitors it shows:
#   one    one 1024 x 768 x 24 screen (the default);
#   right  a primary 1024 x 768 monitor at the origin and an 800 x 600 one right of it;
#   left   the same two, the 800 x 600 one left of the primary (at negative x for Windows);
#   above  the same two, the 800 x 600 one above the primary (at negative y for Windows).
# Wine sees the monitors of the last three through Xinerama (see make-wine-prefix.sh).
start_virtual_display() {
  local first=$1 log=$2 layout=${3:-one} n size options=()
  case "$layout" in
    one) size=1024x768 ;;
    right | left) size=1824x768 ;;
    above) size=1024x1368 ;;
    *) echo "start_virtual_display: no layout '$layout'" >&2; return 1 ;;
  esac
  # The monitors are added by a client; without -noreset the server resets when that client
  # disconnects, and the monitors go with the reset.
  [ "$layout" = one ] || options=(-noreset)
  for n in $(seq "$first" $((first + 99))); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp "${options[@]}" </dev/null >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      # The socket is ours only if the lock names our server: two runs that start at once may
      # both try this number, and the one that loses sees the winner's socket before it ends.
      if [ -e "/tmp/.X11-unix/X$n" ] &&
        [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
        export DISPLAY=":$n"
        add_monitors "$layout" >>"$log" 2>&1 && return 0
        stop_virtual_display
        xvfb_pid=""
        echo "the monitors of the layout '$layout' could not be set; see $log" >&2
        return 1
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

# add_monitors LAYOUT: splits the running virtual screen into the layout's monitors. The
# primary is the one marked with '*'; the monitor sizes in millimetres give 96 DPI.
add_monitors() {
  case "$1" in
    one) return 0 ;;
    right)
      xrandr --setmonitor '*LEFT' 1024/270x768/203+0+0 screen &&
        xrandr --setmonitor RIGHT 800/211x600/159+1024+0 none ;;
    left)
      xrandr --setmonitor '*RIGHT' 1024/270x768/203+800+0 screen &&
        xrandr --setmonitor LEFT 800/211x600/159+0+0 none ;;
    above)
      xrandr --setmonitor '*LOWER' 1024/270x768/203+0+600 screen &&
        xrandr --setmonitor UPPER 800/211x600/159+0+0 none ;;
  esac
}

# stop_virtual_display: ends the Xvfb that start_virtual_display started, if any.
stop_virtual_display() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
