#!/usr/bin/env bash
# Fingerprints of everything a first analysis (mode 5) writes, on the mitdb
# reference records (imported by vmemtool at 50 Hz) and on the synthetic
# 24-hour recordings of seeds 1-3: one line per record and file, "record
# file sha256". Two builds that print the same lines give byte-identical
# results, which is what a speed change must show; run it with the build
# before and after the change and compare:
#
#   analysis_fingerprints.sh BIN [WORK] > after.txt
#   diff before.txt after.txt
#
#     BIN   the program directory (build/bin)
#     WORK  working folder; its imported and synthesised recordings are kept
#           and reused by later runs (default: a new temporary folder)
# Environment: MITDB (default ../shared/ecgdata/mitdb), SEEDS (default "1 2 3"),
#              HOURS (synthetic length, default 24).
set -euo pipefail
shopt -s nullglob

BIN=$(cd "$1" && pwd)
WORK=${2:-$(mktemp -d "${TMPDIR:-/tmp}/fingerprints.XXXXXX")}
MITDB=${MITDB:-$(dirname "$0")/../../../shared/ecgdata/mitdb}
SEEDS=${SEEDS:-"1 2 3"}
HOURS=${HOURS:-24}
mkdir -p "$WORK/input"
WORK=$(cd "$WORK" && pwd)

# The recordings as vmemtool makes them, made once per working folder.
names=()
for atr in "$MITDB"/*.atr; do
    rec=$(basename "$atr" .atr)
    if [ ! -f "$WORK/input/$rec/virovu.mem" ]; then
        mkdir -p "$WORK/input/$rec"
        "$BIN/vmemtool" import "$MITDB/$rec" -o "$WORK/input/$rec" > /dev/null
    fi
    names+=("$rec")
done
for seed in $SEEDS; do
    rec="synth$seed"
    if [ ! -f "$WORK/input/$rec/virovu.mem" ]; then
        mkdir -p "$WORK/input/$rec"
        "$BIN/vmemtool" synth -o "$WORK/input/$rec" --hours "$HOURS" --seed "$seed" > /dev/null
    fi
    names+=("$rec")
done

# Each record analysed from a fresh copy with a program folder of its own
# (beatproc writes REPR.QRS and FORMS.QRS there), a private bus and
# configuration folder; do.mem as Virovu writes it after a download.
for rec in "${names[@]}"; do
    run="$WORK/run/$rec"
    rm -rf "$run"
    mkdir -p "$run/prog" "$run/data" "$run/config" "$run/bus"
    chmod 700 "$run/bus"
    cp "$BIN/beatproc" "$BIN/huffman.ko2" "$run/prog/"
    printf 'TAROLT_LANGUAGE=2\n' > "$run/prog/color.ini"
    cp "$WORK/input/$rec"/* "$run/data/"
    printf '1.6 5 32 150 480 20 60\n' > "$run/data/do.mem"
    if ! env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$run/config" HOLTER_BUS_DIR="$run/bus" \
         "$run/prog/beatproc" --data "$run/data" > "$run/beatproc.log" 2>&1; then
        echo "$rec beatproc-failed -"
        continue
    fi
    for f in $(cd "$run" && find data prog config -type f ! -name beatproc ! -name huffman.ko2 \
                   ! -name color.ini ! -name do.mem | sort); do
        echo "$rec $f $(sha256sum < "$run/$f" | cut -d' ' -f1)"
    done
done
