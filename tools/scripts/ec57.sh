#!/usr/bin/env bash
# Beat-by-beat validation on a folder of WFDB records, in the manner of EC57:
# every record with a reference annotation file (.atr) is imported with
# vmemtool, analysed by beatproc (mode 5, headless) and compared with its
# reference by `vmemtool compare`; gross and average rows come out of one
# compare call over all records. Paced records are reported apart. Then the
# table of the other AF detector setting (ectopic-beat filter off, or on when
# the main run had it off) on the same detected beats.
#
#   ec57.sh BIN [DIR] [OUT]
#     BIN  the program directory (build/bin)
#     DIR  folder of WFDB records (default ../shared/ecgdata/mitdb)
#     OUT  working folder kept for inspection (default: a new temporary one)
# Record-disjoint figures: the records of a folder are split by record (never
# by beat) into a tuning half and a checking half, fixed once and kept: of
# mitdb's 22 records without pacing, sorted by name, the 1st, 3rd, 5th ... are
# the tuning half (101 108 112 115 118 122 201 205 208 215 223), the 2nd, 4th,
# 6th ... the checking half (106 109 114 116 119 124 203 207 209 220 230).
# A rule may be shaped by what it does on the tuning half only; the checking
# half judges it, so its figures are those of records the rules were not fitted
# to. Each half holds an AF record (201 / 203) and records rich in
# supraventricular and ventricular beats. nstdb is record 118 with noise added:
# all tuning half. The table of the checking half comes first, then all records.
#
# Environment: PACED (record names reported apart, default "102 104 107 217"),
#              CHECK (the checking half, default the mitdb records above),
#              JOBS (records analysed at once, default: the number of cores),
#              AF_ECTOPIC_LIMIT (the AF detector's ectopic-beat limit for the
#              main run, e.g. 0 for the detector without the filter; default:
#              beatproc's own default).
set -euo pipefail

BIN=$(cd "$1" && pwd)
DIR=$(cd "${2:-$(dirname "$0")/../../../shared/ecgdata/mitdb}" && pwd)
OUT=${3:-$(mktemp -d "${TMPDIR:-/tmp}/ec57.XXXXXX")}
PACED=${PACED:-"102 104 107 217"}
CHECK=${CHECK:-"106 109 114 116 119 124 203 207 209 220 230"}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

# beatproc keeps some working files (REPR.QRS, FORMS.QRS) in its program
# directory, so records analysed side by side each get a program directory of
# their own. A private bus directory keeps the end messages away from a
# Virovu the user may have running, and a private configuration directory
# keeps the registry values out of the user's.
set_af_limit() { # CONFIG_DIR LIMIT: the registry value beatproc reads
    printf '[Software\\Norvesk\\Zadovu Z4\\Settings\\AF Properties]\n"Ectopic Filter Limit"="%s"\n' \
        "$2" > "$1/registry.txt"
}
export -f set_af_limit

analyse_one() {
    local rec=$1 dir=$2 bin=$3 out=$4
    local work="$out/$rec"
    rm -rf "$work"
    mkdir -p "$work/prog" "$work/data" "$work/config" "$work/bus"
    chmod 700 "$work/bus"
    cp -l "$bin/beatproc" "$work/prog/" 2>/dev/null || cp "$bin/beatproc" "$work/prog/"
    cp "$bin/huffman.ko2" "$work/prog/"
    printf 'TAROLT_LANGUAGE=2\n' > "$work/prog/color.ini"
    [ -z "${AF_ECTOPIC_LIMIT:-}" ] || set_af_limit "$work/config" "$AF_ECTOPIC_LIMIT"
    if ! "$bin/vmemtool" import "$dir/$rec" -o "$work/data" > "$work/import.log" 2>&1; then
        echo "$rec: import failed: $(tail -n 1 "$work/import.log")" >&2
        return 0
    fi
    # do.mem as Virovu writes it after a download: mode 5, tachycardia
    # 150/min, pause 2400 ms (480 x 5 ms), prematurity 20 %, J point 60 ms.
    printf '1.6 5 32 150 480 20 60\n' > "$work/data/do.mem"
    if ! env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$work/config" HOLTER_BUS_DIR="$work/bus" \
         "$work/prog/beatproc" --data "$work/data" > "$work/beatproc.log" 2>&1; then
        echo "$rec: beatproc failed: $(tail -n 1 "$work/beatproc.log")" >&2
        return 0
    fi
    echo "$rec" > "$work/done"
    # The other AF detector setting on the same beats: a copy re-analysed in
    # mode 4 (arrhythmia and AF stage again, the beats as detected) with
    # the ectopic filter off, or on at its default when the main run had it off.
    local other="$work/other"
    mkdir -p "$other/config" "$other/bus"
    chmod 700 "$other/bus"
    cp -r "$work/data" "$other/data"
    if [ "${AF_ECTOPIC_LIMIT:-}" = 0 ]; then
        : # no registry file: beatproc's default
    else
        set_af_limit "$other/config" 0
    fi
    printf '1.6 4 32 150 480 20 60\n' > "$other/data/do.mem"
    if env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$other/config" HOLTER_BUS_DIR="$other/bus" \
         "$work/prog/beatproc" --data "$other/data" > "$other/beatproc.log" 2>&1; then
        echo "$rec" > "$other/done"
    fi
}
export -f analyse_one

records=()
for atr in "$DIR"/*.atr; do
    [ -e "$atr" ] || continue
    rec=$(basename "$atr" .atr)
    [ -e "$DIR/$rec.hea" ] && records+=("$rec")
done
if [ ${#records[@]} -eq 0 ]; then
    echo "ec57: no WFDB record with a reference annotation file (.atr) in $DIR" >&2
    exit 1
fi

echo "ec57: ${#records[@]} records of $DIR, $JOBS at a time, working folder $OUT"
start=$(date +%s.%N)
printf '%s\n' "${records[@]}" |
    xargs -P "$JOBS" -I{} bash -c 'analyse_one "$@"' _ {} "$DIR" "$BIN" "$OUT"
end=$(date +%s.%N)
awk -v a="$start" -v b="$end" 'BEGIN { printf "ec57: import and analysis took %.1f s\n\n", b - a }'

pairs=()
paced_pairs=()
for rec in "${records[@]}"; do
    [ -e "$OUT/$rec/done" ] || continue
    pair=("$DIR/$rec.atr" "$OUT/$rec/data/virovu.mem")
    if [[ " $PACED " == *" $rec "* ]]; then paced_pairs+=("${pair[@]}"); else pairs+=("${pair[@]}"); fi
done

status=0
check_pairs=()
tune_names=()
for rec in "${records[@]}"; do
    [ -e "$OUT/$rec/done" ] || continue
    [[ " $PACED " == *" $rec "* ]] && continue
    if [[ " $CHECK " == *" $rec "* ]]; then
        check_pairs+=("$DIR/$rec.atr" "$OUT/$rec/data/virovu.mem")
    else
        tune_names+=("$rec")
    fi
done
if [ ${#check_pairs[@]} -gt 0 ]; then
    echo "Record-disjoint: the checking half (records no rule is tuned on; tuning half: ${tune_names[*]})"
    "$BIN/vmemtool" compare "${check_pairs[@]}" | tee "$OUT/ec57-check.txt" || status=1
    "$BIN/vmemtool" compare "${check_pairs[@]}" --json > "$OUT/ec57-check.json" || status=1
    echo
else
    echo "Record-disjoint: no record of the checking half in $DIR (all of it is tuning half)"
    echo
fi
if [ ${#pairs[@]} -gt 0 ]; then
    echo "All records without pacing"
    "$BIN/vmemtool" compare "${pairs[@]}" | tee "$OUT/ec57.txt" || status=1
    "$BIN/vmemtool" compare "${pairs[@]}" --json > "$OUT/ec57.json" || status=1
fi
# The per-record table of a comparison, without the confusion matrices.
table_only() { awk '/^Record / { table = 1 } table && /^$/ { exit } table'; }
other_pairs=()
for rec in "${records[@]}"; do
    [[ " $PACED " == *" $rec "* ]] && continue
    [ -e "$OUT/$rec/other/done" ] && other_pairs+=("$DIR/$rec.atr" "$OUT/$rec/other/data/virovu.mem")
done
if [ ${#other_pairs[@]} -gt 0 ]; then
    echo
    if [ "${AF_ECTOPIC_LIMIT:-}" = 0 ]; then
        echo "Records without pacing, AF detector with the ectopic-beat filter (default)"
    else
        echo "Records without pacing, AF detector without the ectopic-beat filter (registry value \"Ectopic Filter Limit\" = 0)"
    fi
    "$BIN/vmemtool" compare "${other_pairs[@]}" > "$OUT/ec57-other-af.txt" || status=1
    table_only < "$OUT/ec57-other-af.txt"
fi
if [ ${#paced_pairs[@]} -gt 0 ]; then
    echo
    echo "Paced records (reported apart)"
    "$BIN/vmemtool" compare "${paced_pairs[@]}" | tee "$OUT/ec57-paced.txt" || status=1
fi
missing=$(( ${#records[@]} - (${#pairs[@]} + ${#paced_pairs[@]}) / 2 ))
[ "$missing" -eq 0 ] || { echo "ec57: $missing record(s) could not be analysed (see above)" >&2; status=1; }
exit $status
