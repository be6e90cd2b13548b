#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of the default build, and fails on any finding.
# The build must have been configured (tools/build.sh default). Usage: tools/tidy.sh [JOBS] [FILE-REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)

jobs=${1:-$(nproc)}
files=${2:-"^$root/(src|tests|tools|bench)/"}
tidy=19

tools/install-packages.sh "clang-tidy-$tidy"
# A copy of the database leaves out the precompiled header: clang cannot read g++'s, and every file includes what it
# uses, which also halves the time, as clang-tidy matches its checks against every declaration of every header.
mkdir -p build/tidy
python3 - build/compile_commands.json build/tidy/compile_commands.json <<'PY'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    entry["command"] = re.sub(r"(?:-Winvalid-pch )?-include \S+/cmake_pch\.hxx", "", entry["command"])
json.dump(commands, open(sys.argv[2], "w"), indent=1)
PY
# The build's flags are g++'s, some unknown to clang; and the g++ standard library's stable sort calls a function that
# clang takes for deprecated, which g++ itself would report in our own code.
"run-clang-tidy-$tidy" -p build/tidy -j "$jobs" -quiet -warnings-as-errors='*' -header-filter="^$root/(src|tests|tools|bench)/" \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-deprecated-declarations "$files"
