#!/usr/bin/env bash
# Installs what is missing and builds the given targets (all, without any) optimised into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target "${@:-all}"
