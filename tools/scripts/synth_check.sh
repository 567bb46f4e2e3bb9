#!/usr/bin/env bash
# Accuracy on synthetic recordings against their ground truth: the random
# 24-hour days of seeds 1-3 and the scenario scripts of tools/synth/scenarios
# (2 hours each: frequent multiform ventricular beats, sinus bradycardia with
# atrial premature beats and pauses, sinus bradycardia with atrial runs and
# pauses, the same with runs of 1-3 minutes, bundle branch block, noise
# bursts, ventricular bigeminy, atrial tachycardias whose ends noise or a
# ventricular beat hide, ventricular beats inside atrial fibrillation, a
# recording that starts with the recorder's calibration square wave, AV block
# coming and going (2:1, 3:1), sinus bradycardia with atrial beats followed by
# pauses of up to 6 s, strong sinus arrhythmia).
# Each is made by `vmemtool synth`, analysed by beatproc (mode 5, headless)
# and compared with `vmemtool compare`; one row per recording.
#
#   synth_check.sh BIN [OUT]
#     BIN  the program directory (build/bin)
#     OUT  working folder kept for inspection (default: a new temporary one)
# Environment: SEEDS (default "1 2 3"), AF_ECTOPIC_LIMIT (as in ec57.sh),
#              JOBS (recordings at once, default: the number of cores).
set -euo pipefail

BIN=$(cd "$1" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
SCENARIOS=$(cd "$HERE/../synth/scenarios" && pwd)
OUT=${2:-$(mktemp -d "${TMPDIR:-/tmp}/synthcheck.XXXXXX")}
SEEDS=${SEEDS:-"1 2 3"}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

one() { # NAME SYNTH-ARGUMENTS...
    local name=$1 work="$OUT/$1"
    shift
    rm -rf "$work"
    mkdir -p "$work/prog" "$work/data" "$work/config" "$work/bus"
    chmod 700 "$work/bus"
    cp "$BIN/beatproc" "$BIN/huffman.ko2" "$work/prog/"
    printf 'TAROLT_LANGUAGE=2\n' > "$work/prog/color.ini"
    if [ -n "${AF_ECTOPIC_LIMIT:-}" ]; then
        printf '[Software\\Norvesk\\Zadovu Z4\\Settings\\AF Properties]\n"Ectopic Filter Limit"="%s"\n' \
            "$AF_ECTOPIC_LIMIT" > "$work/config/registry.txt"
    fi
    "$BIN/vmemtool" synth -o "$work/data" "$@" > "$work/synth.log" 2>&1 || { echo "$name: synth failed" >&2; return 0; }
    printf '1.6 5 32 150 480 20 60\n' > "$work/data/do.mem"
    env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$work/config" HOLTER_BUS_DIR="$work/bus" \
        "$work/prog/beatproc" --data "$work/data" > "$work/beatproc.log" 2>&1 || { echo "$name: beatproc failed" >&2; return 0; }
    "$BIN/vmemtool" compare "$work/data/truth.atr" "$work/data/virovu.mem" > "$work/compare.txt"
    # Calibration signal (the script's "cal START END" lines on both channels):
    # what the analysis put inside it; none of it should be there but the
    # artefact event (kind 59) that covers it.
    if [ -e "$SCENARIOS/$name.txt" ] && grep -q '^cal ' "$SCENARIOS/$name.txt"; then
        "$BIN/vmemtool" export "$work/data/virovu.mem" -o "$work/csv" --format csv > /dev/null 2>&1 || return 0
        grep '^cal ' "$SCENARIOS/$name.txt" | while read -r _ from to _; do
            awk -F, -v a="$from" -v b="$to" 'NR > 1 && $1 >= a && $1 < b && $2 != "Q" { n++ }
                END { printf "  calibration %s-%s s: %d beats", a, b, n }' "$work/csv/beats.csv"
            awk -F, -v a="$from" -v b="$to" 'NR > 1 && $3 < b && $4 > a { if ($1 == 59) art = art " " $3 "-" $4 " s"; else n++ }
                END { printf ", %d other events, artefact event:%s\n", n, art ? art : " none" }' "$work/csv/events.csv"
        done > "$work/calibration.txt"
    fi
}
export -f one
export OUT BIN SCENARIOS

{
    for s in $SEEDS; do echo "seed$s --seed $s"; done
    for f in "$SCENARIOS"/*.txt; do echo "$(basename "$f" .txt) --script $f --hours 2"; done
} | xargs -P "$JOBS" -L 1 bash -c 'one "$@"' _

printf '%-20s%s\n' "Recording" "  QRS Se   QRS +P   VEB Se   VEB +P  VEB FPR  SVEB Se  SVEB +P AFdur Se AFdur +P AFepi Se AFepi +P"
for d in "$OUT"/*/; do
    name=$(basename "$d")
    [ -e "$d/compare.txt" ] || continue
    row=$(awk '$1 == "Gross" { for (i = 2; i <= NF; ++i) printf " %8s", $i; exit }' "$d/compare.txt")
    af=$(grep -m1 "AF:" "$d/compare.txt" | sed 's/^ *AF: //')
    printf '%-20s%s\n%-20s  AF: %s\n' "$name" "$row" "" "$af"
    if [ -e "$d/calibration.txt" ]; then sed "s/^/$(printf '%-20s' '')/" "$d/calibration.txt"; fi
done
