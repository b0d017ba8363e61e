#!/bin/sh
# The game program in a window: `window` runs it on a virtual X display for a
# couple of seconds and closes it through the window's close event; `nodisplay`
# checks that without any display it says so on one line and ends at once;
# `secondcopy` starts a second copy on the data folder of a running one: it
# says on one line that the game is already running and ends (that it leaves
# the store alone is the shell tests' to show), the first plays on, and after
# it the game starts as usual.
# usage: window_smoke.sh window|nodisplay|secondcopy PATH-TO-roomescape
set -u
mode=$1
game=$2
home=$(mktemp -d) || exit 1
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$home"' EXIT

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
  secondcopy)
    data="$home/.local/share/roomescape"
    # The dummy video driver is a display the game accepts when asked for.
    set -- env -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game"
    mkfifo "$home/first.out" || exit 1
    # Started straight from this shell, so that $! is the game itself.
    "$@" --mark-first-frame > "$home/first.out" &
    first=$!
    # Once its first frame is out, the first copy holds the folder.
    exec 3< "$home/first.out"
    read -r line <&3
    [ "$line" = "first frame" ] || { echo "window_smoke: the first copy did not start"; exit 1; }
    out=$(timeout 60 "$@" 2>&1)
    rc=$?
    want="roomescape: the game is already running on the data folder $data; this copy ends"
    [ "$rc" -eq 1 ] || { echo "window_smoke: second copy ended with status $rc (want 1)"; exit 1; }
    [ "$out" = "$want" ] || { echo "window_smoke: second copy said \"$out\", want \"$want\""; exit 1; }
    kill -0 "$first" 2>/dev/null || { echo "window_smoke: the first copy ended with the second"; exit 1; }
    # The window system's close: SDL turns SIGTERM into the quit event.
    kill -TERM "$first"
    wait "$first"
    rc=$?
    first=
    [ "$rc" -eq 0 ] || { echo "window_smoke: first copy ended with status $rc"; exit 1; }
    out=$(timeout 60 "$@" --quit-after 500 2>&1)
    rc=$?
    [ "$rc" -eq 0 ] || { echo "window_smoke: the next start ended with status $rc: $out"; exit 1; }
    ;;
  *)
    echo "usage: window_smoke.sh window|nodisplay|secondcopy PATH-TO-roomescape"
    exit 2
    ;;
esac
echo "window_smoke: $mode ok"
