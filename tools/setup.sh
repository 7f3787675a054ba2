# What play.sh, test.sh and CI share. To be sourced from the repository's root.

# Installs what is missing of the Debian packages in the given lists.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(cat "$@")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. The build needs what Debian calls: ${wanted[*]}"
        echo "Trying with what is installed."
        return
    fi
    local states
    states=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "$package installed" <<<"$states" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the packages may well be had from the others.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a preset with its tests into the given folder and runs them; further arguments go to CTest.
build_and_test() {
    local preset=$1 folder=$2 strict=()
    shift 2
    [[ ${CI:-} == true ]] && strict=(-DVOSSARY_WERROR=ON)
    cmake --preset "$preset" -DVOSSARY_TESTS=ON --log-level=WARNING "${strict[@]}"
    cmake --build "$folder"
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
