#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest: try -R rules.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages tools/packages.txt tools/packages-test.txt
build_and_test default build "$@"
