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
# The Windows build and its tests under Wine; the build makes the test DVD
# images with genisoimage and udftools and authors the test DVDs (ffmpeg,
# dvdauthor, lsdvd) on this host, rsvg-convert and icotool the window's
# icons, nsis the installer.
WINDOWS_PACKAGES=(mingw-w64 wine wine64 googletest genisoimage udftools ffmpeg dvdauthor lsdvd
    librsvg2-bin icoutils nsis)
# The checks of the installed files and the package.
INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream man-db dpkg-dev)

# Installs the named packages that are not installed yet. As root it runs
# apt-get; otherwise it prints the command to run and stops.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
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
