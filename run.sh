#!/usr/bin/env bash
# The workstation's one entry point.
#   ./run.sh demo    install what is missing, build, run the main job
#   ./run.sh test    install what is missing, build, run every test
#   ./run.sh build   install what is missing, build
#   ./run.sh bench   the speed figures in one table
#   ./run.sh ec57 [DIR]  beat-by-beat validation on a folder of WFDB records
#                        (default ../shared/ecgdata/mitdb): the checking half
#                        (records no rule is tuned on) first, then all records
#   ./run.sh synthcheck  the same on synthetic days and scenario scripts
#   ./run.sh hrvcheck    heart-rate variability end to end on the mitdb records
#                        against their reference beats
#   ./run.sh rhythmcheck the arrhythmia stage alone on the reference beats of
#                        the nsr2db and mitdb records (supraventricular beats, AF)
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
BIN=$BUILD_DIR/bin
JOBS=$(nproc 2>/dev/null || echo 2)

# Debian packages the build, the tests and the demo need.
PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation parallel poppler-utils xorriso
          qt6-l10n-tools qt6-translations-l10n  # lrelease; Qt's own dialog texts
          xvfb xauth openbox x11-utils    # the tests on a real X display
          clang libclang-rt-14-dev)       # the fuzz targets (libFuzzer)

install_missing() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "run.sh: installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    install_missing
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS"
}

run_tests() {
    build
    # Every test on the offscreen platform first; then the process tests that
    # start programs with windows once more on a real X server with a window
    # manager (labelled "display"): a window that keeps its program alive, or
    # a message that never shows, passes offscreen but not there.
    local status=0
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" -j "$JOBS" -LE display \
        --output-on-failure --timeout 600 || status=1
    echo "run.sh: the programs' process tests on a real X display (Xvfb, openbox)"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        xvfb-run -a -s "-screen 0 1600x1000x24" "$ROOT/tools/scripts/with_display.sh" \
        ctest --test-dir "$BUILD_DIR" -L display --output-on-failure --timeout 300 || status=1
    return $status
}

demo() {
    build
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
    if [ -x "$ROOT/tools/scripts/demo.sh" ]; then
        exec "$ROOT/tools/scripts/demo.sh" "$BIN"
    fi
    echo "run.sh demo: nothing to run yet"
}

case "${1:-}" in
    demo) demo ;;
    test) run_tests ;;
    build) build ;;
    bench) build; QT_QPA_PLATFORM=offscreen "$ROOT/tools/scripts/bench.sh" "$BUILD_DIR" ;;
    ec57) build; "$ROOT/tools/scripts/ec57.sh" "$BIN" "${2:-$ROOT/../shared/ecgdata/mitdb}" ;;
    synthcheck) build; "$ROOT/tools/scripts/synth_check.sh" "$BIN" ;;
    rhythmcheck) build; "$ROOT/tools/scripts/rhythm_check.sh" "$BIN" ;;
    hrvcheck) build; "$ROOT/tools/scripts/hrv_check.sh" "$BIN" "$BUILD_DIR/bench" ;;
    fuzz) build; "$ROOT/tools/scripts/fuzz.sh" "$BUILD_DIR" "${2:-600}" ;;
    *) echo "usage: ./run.sh demo|test|build|bench|ec57 [DIR]|synthcheck|rhythmcheck|hrvcheck|fuzz [SECONDS]" >&2; exit 2 ;;
esac
