#!/usr/bin/env bash
# Installs the missing packages, builds Velmorandi and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$VELMORANDI_BUILD/bin/velmorandi"
