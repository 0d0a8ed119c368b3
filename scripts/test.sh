#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, such as -R NAME.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages xvfb xauth xdotool
build release
run_tests release "$@"
