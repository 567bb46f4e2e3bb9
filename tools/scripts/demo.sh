#!/usr/bin/env bash
# The main job: a 24-hour recording, as the recorder would hand it over, is
# analysed the way the workstation analyses every download, and the result is
# summarised. With a display, Virovu opens afterwards with the recorder
# simulator on COM1, and Read downloads the recording again (demo_road.sh).
#
#   demo.sh BIN      BIN is the program directory (build/bin)
set -euo pipefail
BIN=$(cd "$1" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)

# The data directory the programs use is named by path.tmp in the program
# directory; a first run names a folder of the build.
if [ -s "$BIN/path.tmp" ]; then
    DATA=$(head -n 1 "$BIN/path.tmp" | awk '{ print $1 }')
else
    DATA=$ROOT/build/demo-data
    printf '%s' "$DATA" > "$BIN/path.tmp"
fi
mkdir -p "$DATA"
# Settings: the user's color.ini when there is one (Virovu writes it at exit);
# otherwise English and the fast infrared recorder.
[ -e "$BIN/color.ini" ] || printf 'HWSET_DEV=2\nTAROLT_LANGUAGE=2\n' > "$BIN/color.ini"

echo "== 1. The recorder: a 24-hour two-channel recording (synthetic, seed 1) into $DATA"
rm -f "$DATA"/[Vv]irovu.[Mm][Ee][Mm] "$DATA"/[Ff]orms.[Mm][Ee][Mm] "$DATA"/[Vv]irovu.[Tt][Mm][Pp]
t0=$(date +%s.%N)
"$BIN/vmemtool" synth -o "$DATA" --hours 24 --seed 1
t1=$(date +%s.%N)

echo "== 2. The analysis: beatproc, mode 5 (first analysis of a downloaded recording)"
# do.mem as Virovu writes it after a download: mode 5, tachycardia 150/min,
# pause 2400 ms (480 x 5 ms), prematurity 20 %, J point 60 ms.
printf '1.6 5 32 150 480 20 60\n' > "$DATA/do.mem"
"$BIN/beatproc"
t2=$(date +%s.%N)

echo "== 3. The result"
"$BIN/vmemtool" info "$DATA/virovu.mem" | sed -n '/^start:/,$p'
echo
echo "Against the recording's ground truth (beats from 5 minutes on, 150 ms window):"
"$BIN/vmemtool" compare "$DATA/truth.atr" "$DATA/virovu.mem"
awk -v a="$t0" -v b="$t1" -v c="$t2" \
    'BEGIN { printf "\nRecording made in %.1f s, analysed in %.1f s.\n", b - a, c - b }'

echo
echo "== The printed report of the analysed recording (PDF, no window)"
QT_QPA_PLATFORM=offscreen "$BIN/Virovu" --print-report "$DATA" "$ROOT/build/demo-report.pdf" \
    && echo "The report is in $ROOT/build/demo-report.pdf"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    echo "== 4. Virovu opens on the analysed recording"
    # DEMO_RECORDER=lpt: the older recorder on the parallel port instead.
    if [ "${DEMO_RECORDER:-}" = lpt ]; then
        exec "$ROOT/tools/scripts/demo_lpt.sh" "$BIN" "$DATA"
    fi
    exec "$ROOT/tools/scripts/demo_road.sh" "$BIN" "$DATA"
fi
