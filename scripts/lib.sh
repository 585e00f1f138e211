# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of scripts/run and scripts/test: install what is missing and
# build. Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"

# Debian 12 packages the build and the program need.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libcli11-dev libgtest-dev
    fonts-liberation2 nlohmann-json3-dev)
# And those the tests need besides: clang's libFuzzer for the fuzz targets.
# genisoimage makes the DVD images the tests read and judges the discs' file
# system; udftools (mkudffs) the images of kinds of UDF no DVD-Video disc
# uses; ffmpeg, dvdauthor (with spumux) author the test DVDs, lsdvd and
# ffprobe (ffmpeg) judge them; ffmpeg and mkvtoolnix (mkvmerge) judge the
# container models.
TEST_PACKAGES=(clang libclang-rt-14-dev genisoimage udftools ffmpeg dvdauthor lsdvd mkvtoolnix)
# The two Windows builds (64-bit and 32-bit mingw-w64) and their tests under
# Wine's 64-bit and 32-bit halves (wine32 is an i386 package: see
# ensure_packages); the build makes the test DVD images with genisoimage and
# udftools and authors the test DVDs (ffmpeg, dvdauthor, lsdvd) on this host,
# rsvg-convert and icotool the window's icons, nsis the installer.
WINDOWS_PACKAGES=(mingw-w64 gcc-mingw-w64-x86-64 g++-mingw-w64-x86-64 gcc-mingw-w64-i686
    g++-mingw-w64-i686 wine wine64 wine32:i386 googletest genisoimage udftools ffmpeg dvdauthor
    lsdvd librsvg2-bin icoutils nsis)
# The checks of the installed files and the package.
INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream man-db dpkg-dev)

# Installs the named packages that are not installed yet. A name with an
# architecture (wine32:i386) needs that architecture added to dpkg first,
# which is done before the package lists are fetched. As root it runs
# dpkg and apt-get; otherwise it prints the commands to run and stops.
ensure_packages() {
    local missing=() arches=()
    local pkg arch
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
            arch="${pkg##*:}"
            if [ "$arch" != "$pkg" ] && [ "$arch" != "$(dpkg --print-architecture)" ] &&
                ! dpkg --print-foreign-architectures | grep -qx "$arch" &&
                [[ " ${arches[*]} " != *" $arch "* ]]; then
                arches+=("$arch")
            fi
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        for arch in "${arches[@]}"; do
            echo "  sudo dpkg --add-architecture $arch" >&2
        done
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    for arch in "${arches[@]}"; do
        echo "Adding the architecture $arch"
        dpkg --add-architecture "$arch"
    done
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build_preset NAME [cmake options...]: configures and builds one of the
# builds CMakePresets.json names (linux, sanitize, fuzz, windows).
build_preset() {
    local preset="$1"
    shift
    (cd "$ROOT" && cmake --preset "$preset" "$@" && cmake --build --preset "$preset" -j "$(nproc)")
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -DKELM_WARNINGS_AS_ERRORS=ON "$@"
    cmake --build "$dir" -j "$(nproc)"
}

# run_fuzzer TARGET SECONDS SEED_DIR...: a bounded run over a scratch copy of
# the seeds, so nothing it finds is written into the repository, and nothing
# it leaves stays behind. An input that takes more than 10 s (they take
# milliseconds) is a failure: a hang in the making.
run_fuzzer() {
    local target="$1" seconds="$2"
    shift 2
    local corpus
    corpus="$(mktemp -d)"
    local seed
    for seed in "$@"; do
        find "$seed" -type f -exec cp --backup=numbered {} "$corpus/" \;
    done
    # Scratch files a target makes go with the corpus.
    mkdir "$corpus/.tmp"
    TMPDIR="$corpus/.tmp" "$FUZZ_DIR/fuzz/$target" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$FUZZ_DIR/" "$corpus"
    rm -rf "$corpus"
}
