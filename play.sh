#!/usr/bin/env bash
# Installs what is missing, builds Vossary and starts it. Arguments go to the game: try --help.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages tools/packages.txt
if [[ ! -f build/build.ninja ]]; then
    echo "Building Vossary. The first time takes a few minutes."
    cmake --preset default -DVOSSARY_TESTS=OFF --log-level=WARNING
fi
cmake --build build --target vossary assets
exec build/vossary "$@"
