#!/usr/bin/env bash
# Installs the missing packages, builds Velmorandi and runs the whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$VELMORANDI_BUILD"
ctest --output-on-failure --parallel "$(nproc)"
