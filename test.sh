#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh
ctest --preset release --parallel "$(nproc)" "$@"
