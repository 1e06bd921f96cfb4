#!/usr/bin/env bash
# Builds everything (Debug, with AddressSanitizer and UBSan) and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug
ctest --test-dir build/debug --output-on-failure --no-tests=error -j "$(nproc)"
