#!/usr/bin/env bash
# With a display: the demo recording read from the older recorder (IrDA box on
# the parallel port) without hardware. Virovu is told to serve LPT1 from the
# simulated older recorder (HOLTER_LPT_SIM names the memory image; with
# HOLTER_LPT_SIM_FAULTS, e.g. "stop_in_block=40", a fault of the simulator);
# on Read its download dialog reads the recording block by block over the
# 4-bit handshake, and beatproc analyses it.
#
#   demo_lpt.sh BIN DATA    BIN the program directory, DATA the data directory
set -euo pipefail
BIN=$(cd "$1" && pwd)
DATA=$2
REC=$DATA/recorder

echo "== 5. The older recorder's road: the same recording, read over the parallel port"
mkdir -p "$REC"
"$BIN/vmemtool" synth -o "$REC" --hours 24 --seed 1 >/dev/null

# Recorder kind 1, the IrDA + LPT recorder; LPT1 and COM1 (the box's port).
if grep -q '^HWSET_DEV=' "$BIN/color.ini"; then
    sed -i 's/^HWSET_DEV=.*/HWSET_DEV=1/' "$BIN/color.ini"
else
    printf 'HWSET_DEV=1\n' >> "$BIN/color.ini"
fi
printf 'LPT1' > "$BIN/lptport.dat.tmp" && mv "$BIN/lptport.dat.tmp" "$BIN/lptport.dat"
[ -s "$BIN/sioport.dat" ] || printf 'COM10' > "$BIN/sioport.dat"

(cd "$BIN" && HOLTER_LPT_SIM="$REC/virovu.mem" exec "$BIN/Virovu") &
echo "Virovu is starting with the simulated older recorder on LPT1."
echo "Choose Read in its menu to download and analyse the recording."
