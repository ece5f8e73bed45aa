# shellcheck shell=bash
# Shared by the scripts beside it: messages, Debian packages, builds and Wine.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

wine_loader=/usr/lib/wine/wine

wine_runs_natively() { "$wine_loader" --version >/dev/null 2>&1; }

say() { printf '\n== %s\n' "$*"; }

fail() {
    printf '\n%s: %s\n' "$0" "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "there is no sudo: install those packages as root, or run this script as root"
    fi
}

# Installs those of the packages that are missing.
need() {
    command -v dpkg-query >/dev/null || fail "these scripts are for Debian 12. Elsewhere you need: $*"

    local package missing=()
    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if [[ ${missing[*]} == *:i386* && $(dpkg --print-foreign-architectures) != *i386* ]]; then
        say "Adding the i386 architecture to this machine's package system, for 32-bit Wine"
        as_root dpkg --add-architecture i386 || fail "could not add the i386 architecture"
    fi

    say "Installing Debian packages: ${missing[*]}"
    as_root apt-get update || fail "could not update the package lists"
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends --no-remove "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

# build <preset> <ON or OFF: with the checks> [target...]
build() {
    local preset=$1 checks=$2 targets=("${@:3}")

    need cmake ninja-build juce-modules-source libjpeg-dev libpng-dev
    if [[ $preset == win32 ]]; then
        need g++-mingw-w64-i686-posix binutils-mingw-w64-i686 libz-mingw-w64-dev
    else
        need g++ pkgconf libfreetype-dev zlib1g-dev libsndfile1-dev \
            libx11-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev
    fi
    [[ $checks == OFF ]] || need googletest libbenchmark-dev locales

    say "Building: $preset"
    cmake --preset "$preset" -DMIVANE_CHECKS="$checks" || fail "could not configure the $preset build"
    cmake --build "build/$preset" --target "${targets[@]:-all}" || fail "the $preset build failed"
}

# Copies a preset's module into dist/.
deliver() {
    cmake --install "build/$1" --component module --strip || fail "could not fill dist/$1"
}
