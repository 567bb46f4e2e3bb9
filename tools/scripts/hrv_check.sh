#!/usr/bin/env bash
# Heart-rate variability end to end from the ECG against the reference beats.
# Every mitdb record is imported with vmemtool, analysed by beatproc (mode 5,
# headless) and exported by `Hrv --csv`; its summary row (the whole record)
# is set beside SDNN, rMSSD and pNN50 of the record's reference beats
# (bench_hrv --reference-summary): first computed as Hrv computes them (the
# same NN cleaning, so the tables measure beat detection and timing), then
# from the plain normal-to-normal reference intervals. The target holds for
# records with at least 80 % normal reference beats: SDNN and rMSSD within
# 10 %, pNN50 within 5 points. The records are split in two halves by their
# place in the sorted list (1st, 3rd, ... and 2nd, 4th, ...); the second
# half, on which nothing was tuned, comes first. nsr2db has no ECG: its rows
# set Hrv's computation on the reference beats beside the plain reference.
#
#   hrv_check.sh BIN BENCH [OUT]
#     BIN    the program directory (build/bin)
#     BENCH  the folder of bench_hrv (build/bench)
#     OUT    working folder kept for inspection (default: a new temporary one)
# Environment: ECGDATA (default ../shared/ecgdata beside the repository),
#              JOBS (records analysed at once, default 2).
set -euo pipefail

BIN=$(cd "$1" && pwd)
BENCH=$(cd "$2" && pwd)
ECGDATA=$(cd "${ECGDATA:-$(dirname "$0")/../../../shared/ecgdata}" && pwd)
OUT=${3:-$(mktemp -d "${TMPDIR:-/tmp}/hrvcheck.XXXXXX")}
JOBS=${JOBS:-2}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

analyse_one() {
    local rec=$1 dir=$2 bin=$3 out=$4
    local work="$out/$rec"
    rm -rf "$work"
    mkdir -p "$work/prog" "$work/data" "$work/config" "$work/bus"
    chmod 700 "$work/bus"
    for f in beatproc Hrv; do cp -l "$bin/$f" "$work/prog/" 2>/dev/null || cp "$bin/$f" "$work/prog/"; done
    cp "$bin/huffman.ko2" "$work/prog/"
    printf 'TAROLT_LANGUAGE=2\n' > "$work/prog/color.ini"
    if ! "$bin/vmemtool" import "$dir/$rec" -o "$work/data" > "$work/import.log" 2>&1; then
        echo "$rec: import failed: $(tail -n 1 "$work/import.log")" >&2
        return 0
    fi
    printf '1.6 5 32 150 480 20 60\n' > "$work/data/do.mem"
    if ! env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$work/config" HOLTER_BUS_DIR="$work/bus" \
         "$work/prog/beatproc" --data "$work/data" > "$work/beatproc.log" 2>&1; then
        echo "$rec: beatproc failed: $(tail -n 1 "$work/beatproc.log")" >&2
        return 0
    fi
    env QT_QPA_PLATFORM=offscreen HOLTER_CONFIG_DIR="$work/config" HOLTER_BUS_DIR="$work/bus" \
        "$work/prog/Hrv" "$work/data/virovu.mem" --csv "$work/hrv.csv" > "$work/hrv.log" 2>&1 || true
    if grep -q '^Summary,' "$work/hrv.csv" 2>/dev/null; then
        echo "$rec" > "$work/done"
    else
        echo "$rec: Hrv --csv failed: $(tail -n 1 "$work/hrv.log")" >&2
    fi
}
export -f analyse_one

MITDB="$ECGDATA/mitdb"
records=()
for atr in "$MITDB"/*.atr; do
    [ -e "$atr" ] || continue
    rec=$(basename "$atr" .atr)
    [ -e "$MITDB/$rec.hea" ] && records+=("$rec")
done
[ ${#records[@]} -gt 0 ] || { echo "hrv_check: no WFDB record with a .atr in $MITDB" >&2; exit 1; }
mapfile -t records < <(printf '%s\n' "${records[@]}" | sort)

echo "hrv_check: ${#records[@]} records of $MITDB, $JOBS at a time, working folder $OUT"
printf '%s\n' "${records[@]}" |
    xargs -P "$JOBS" -I{} bash -c 'analyse_one "$@"' _ {} "$MITDB" "$BIN" "$OUT"

"$BENCH/bench_hrv" --reference-summary "$MITDB" "${records[@]}" > "$OUT/reference.csv"
: > "$OUT/hrv_summary.csv"
for rec in "${records[@]}"; do
    [ -e "$OUT/$rec/done" ] || continue
    # Summary,total,normal,sdnn,sdann,sdnni,rmssd,pnn50
    echo "$rec,$(grep '^Summary,' "$OUT/$rec/hrv.csv" | cut -d, -f2-)" >> "$OUT/hrv_summary.csv"
done

# One table per half and reference; the rows, then the target's count.
# Reference columns of reference.csv: 5-7 the plain NN intervals, 8-10 Hrv's
# own computation on the reference beats.
table() { # TITLE HALF(0 or 1) FIRST_COLUMN(5 or 8)
    echo
    echo "$1"
    awk -F, -v half="$2" -v c="$3" '
        NR == FNR { if (FNR > 1) { ref[$1] = $0; order[++n] = $1 } next }
        { hrv[$1] = $0 }
        END {
            printf "%-7s %7s %8s %8s %7s %8s %8s %7s %8s %8s %7s %s\n", "record", "normal%", "SDNN ref",
                   "SDNN Hrv", "diff%", "rMSSD rf", "rMSSD Hv", "diff%", "pNN50 rf", "pNN50 Hv", "points", "target"
            for (i = half + 1; i <= n; i += 2) {
                r = order[i]; split(ref[r], a, ",")
                if (!(r in hrv)) { printf "%-7s %7.1f   not analysed\n", r, a[3]; continue }
                split(hrv[r], h, ",")
                sdnn = a[c]; rmssd = a[c + 1]; pnn50 = a[c + 2]
                ds = sdnn > 0 ? 100 * (h[4] - sdnn) / sdnn : 0
                dr = rmssd > 0 ? 100 * (h[7] - rmssd) / rmssd : 0
                dp = h[8] - pnn50
                applies = a[3] >= 80
                ok = (ds <= 10 && ds >= -10 && dr <= 10 && dr >= -10 && dp <= 5 && dp >= -5)
                verdict = applies ? (ok ? "met" : "MISSED") : "(under 80 % normal)"
                if (applies) { counted++; met += ok }
                printf "%-7s %7.1f %8.1f %8.1f %+7.1f %8.1f %8.1f %+7.1f %8.2f %8.2f %+7.2f %s\n", r, a[3],
                       sdnn, h[4], ds, rmssd, h[7], dr, pnn50, h[8], dp, verdict
            }
            printf "target met on %d of %d records with at least 80 %% normal beats\n", met, counted
        }' "$OUT/reference.csv" "$OUT/hrv_summary.csv"
}
same="reference beats through Hrv's own computation (the same NN cleaning)"
plain="plain reference: every interval between two normal reference beats"
table "mitdb, second half (2nd, 4th, ... record, held out); $same" 1 8
table "mitdb, first half (1st, 3rd, ... record); $same" 0 8
table "mitdb, second half (held out); $plain" 1 5
table "mitdb, first half; $plain" 0 5

NSR="$ECGDATA/nsr2db"
if [ -d "$NSR" ]; then
    echo
    echo "nsr2db (no ECG): Hrv's computation on the reference beats against the plain reference"
    "$BENCH/bench_hrv" --reference-summary "$NSR" nsr001 nsr004 nsr009 |
        awk -F, 'NR > 1 {
            printf "%-7s normal %.1f %%  SDNN %.1f / %.1f ms  rMSSD %.1f / %.1f ms  pNN50 %.2f / %.2f %%\n",
                   $1, $3, $5, $8, $6, $9, $7, $10 }'
fi
