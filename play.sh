#!/usr/bin/env bash
# Builds the game and plays it. Flags go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" default kelpnook
exec "$root/build/kelpnook" "$@"
