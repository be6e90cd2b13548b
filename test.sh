#!/usr/bin/env bash
# Builds everything, then runs the tests, the content check and the format check. Flags go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh default
ctest --preset default --parallel "$(nproc)" "$@"
build/kelpnook --check-content
# The installed game must find its assets wherever it is started from.
installed=$(mktemp -d)
trap 'rm -rf "$installed"' EXIT
cmake --install build --prefix "$installed" >/dev/null
(cd / && "$installed/bin/kelpnook" --check-content >/dev/null)
find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
echo "Tests, content and format are all in order."
