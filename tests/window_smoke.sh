#!/bin/sh
# The game program in a window: `window` runs it on a virtual X display for a
# couple of seconds and closes it through the window's close event; `nodisplay`
# checks that without any display it says so on one line and ends at once.
# usage: window_smoke.sh window|nodisplay PATH-TO-roomescape
set -u
mode=$1
game=$2
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT

case "$mode" in
  window)
    # A fresh home keeps the store out of the user's; the dummy audio driver
    # spares a machine without a sound card its error messages; the software
    # renderer spares Xvfb an emulated GPU. Under a sanitizer build the X and
    # GL libraries' own leaks would decide the exit status, so leak checks
    # are left to the unit tests.
    env -u XDG_DATA_HOME HOME="$home" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      timeout 60 xvfb-run -a "$game" --quit-after 2000
    rc=$?
    [ "$rc" -eq 0 ] || { echo "window_smoke: ended with status $rc"; exit 1; }
    [ -s "$home/.local/share/roomescape/store.sqlite" ] || { echo "window_smoke: no store written on close"; exit 1; }
    ;;
  nodisplay)
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$home" timeout 20 "$game" 2>&1)
    rc=$?
    want="roomescape: no display found (set DISPLAY, or run it under xvfb-run)"
    [ "$rc" -eq 1 ] || { echo "window_smoke: status $rc without a display (want 1)"; exit 1; }
    [ "$out" = "$want" ] || { echo "window_smoke: said \"$out\", want \"$want\""; exit 1; }
    ;;
  *)
    echo "usage: window_smoke.sh window|nodisplay PATH-TO-roomescape"
    exit 2
    ;;
esac
echo "window_smoke: $mode ok"
