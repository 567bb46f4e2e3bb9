#!/usr/bin/env bash
# ST level and slope against the synthetic truth, at every scale code: a
# 3-hour synthetic recording per scale code with scripted ST episodes of
# -0.3, -0.2, -0.1, +0.1, +0.2 and +0.3 mV on each channel (8 minutes each,
# one channel at a time, 5 minutes apart), made by `vmemtool synth`, analysed
# by beatproc (mode 5, headless, J point 60 ms) and compared with the clean
# signal's ST by `vmemtool stcompare` (rules in tools/compare/README.md).
#
#   st_accuracy.sh BIN [OUT]
#     BIN  the program directory (build/bin)
#     OUT  working folder kept for inspection (default: a new temporary one)
# Environment: SEED (default 1).
set -euo pipefail

BIN=$(cd "$1" && pwd)
OUT=${2:-$(mktemp -d "${TMPDIR:-/tmp}/st_accuracy.XXXXXX")}
SEED=${SEED:-1}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

script="$OUT/st_episodes.txt"
{
    echo "duration 10800"
    t=600
    for ch in ch1 ch2; do
        for mv in -0.3 -0.2 -0.1 0.1 0.2 0.3; do
            echo "st $t $((t + 480)) $ch $mv"
            t=$((t + 780))
        done
    done
} > "$script"

dirs=()
for code in 0 1 2 3; do
    work="$OUT/code$code"
    rm -rf "$work"
    mkdir -p "$work/prog" "$work/data" "$work/config" "$work/bus"
    chmod 700 "$work/bus"
    # beatproc keeps working files in its program directory; a private bus
    # and configuration directory keep its messages and registry values away
    # from a Virovu the user may have running.
    cp "$BIN/beatproc" "$BIN/huffman.ko2" "$work/prog/"
    printf 'TAROLT_LANGUAGE=2\n' > "$work/prog/color.ini"
    "$BIN/vmemtool" synth -o "$work/data" --script "$script" --scale "$code" --seed "$SEED" \
        > "$work/synth.log"
    # do.mem as Virovu writes it after a download: mode 5, tachycardia
    # 150/min, pause 2400 ms (480 x 5 ms), prematurity 20 %, J point 60 ms.
    printf '1.6 5 32 150 480 20 60\n' > "$work/data/do.mem"
    env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$work/config" HOLTER_BUS_DIR="$work/bus" \
        "$work/prog/beatproc" --data "$work/data" > "$work/beatproc.log" 2>&1 || {
        echo "st_accuracy: beatproc failed on scale code $code: $(tail -n 1 "$work/beatproc.log")" >&2
        exit 1
    }
    dirs+=("$work/data")
done

echo "st_accuracy: seed $SEED, episodes in $script, working folder $OUT"
"$BIN/vmemtool" stcompare "${dirs[@]}"
