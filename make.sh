#!/bin/sh
# make.sh TARGET...: `make TARGET...` on a machine that may not have make yet.
# make comes from Debian's apt, through sudo unless run as root; the Makefile
# then installs everything else the same way.
set -e
cd "$(dirname "$0")"
if ! command -v make >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then
    SUDO=
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "make.sh: make is not installed, and installing it needs root or sudo" >&2
    exit 1
  fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y make
fi
exec make "$@"
