#!/usr/bin/env bash
# Builds the program (Release) and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target caisson ViewQOR2007 program_tables
cd build/release/program
exec ./caisson
