#!/usr/bin/env bash
# The project's speed figures in one table, all measured in this run.
#   bench.sh BUILD_DIR      (bench programs in BUILD_DIR/bench, programs in BUILD_DIR/bin)
set -euo pipefail
BUILD=$(cd "$1" && pwd)
B=$BUILD/bench
LOG=$(mktemp -d "${TMPDIR:-/tmp}/bench.XXXXXX")

run() { # name program: runs one benchmark, keeps its output
    echo "bench: $1" >&2
    "$B/bench_$1" > "$LOG/$1.txt" 2>&1 || { echo "bench: bench_$1 failed, see $LOG/$1.txt" >&2; exit 1; }
}
# pick FILE REGEX: the first line of FILE matching REGEX
pick() { grep -m 1 -E "$2" "$LOG/$1.txt" || echo "(not reported)"; }
field() { # FILE REGEX AWK-EXPR
    grep -m 1 -E "$2" "$LOG/$1.txt" | awk "$3"
}

for name in decode beatproc engine vmemtool wfdb model hrst arrhythmia recpull hookup lpt_download review viewer report exchange batch; do run "$name"; done

cpu=$(grep -m 1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ *//')
echo
echo "Speed, $(date +%Y-%m-%d), $(nproc) cores (${cpu:-unknown CPU}); every figure on one core"
echo
printf '| %-66s | %-44s |\n' "what" "measured"
printf '|%s|%s|\n' "$(printf -- '-%.0s' {1..68})" "$(printf -- '-%.0s' {1..46})"
row() { printf '| %-66s | %-44s |\n' "$1" "$2"; }
row "decoding 24 h, both channels (8.64 M samples), fast decoder" \
    "$(field decode '^fast decoder' '{printf "%s M samples/s, %s ms", $3, $5}')"
row "decoding 24 h, literal bit-by-bit decoder (reference)" \
    "$(field decode '^literal decoder' '{printf "%s M samples/s, %s ms", $3, $5}')"
# beatproc's figures are medians of several runs: process CPU (user + system)
# and wall time to the end broadcast; steps as beatproc times them.
mode5() { # LABEL: "CPU x s, wall y s, z MB"
    field beatproc "^beatproc: mode 5, $1:" \
        '{for(i=1;i<=NF;i++) {if($i=="CPU" && !c) c=$(i+1); if($i=="wall") w=$(i+1); if($i=="memory") m=$(i+1)}
          print "CPU " c " s, wall " w " s, " m " MB"}'
}
step() { # LABEL STEP: "CPU x ms, wall y ms"
    field beatproc "^beatproc: +$1 step $2:" '{sub(/.*: /, ""); print}'
}
row "full mode-5 analysis, 24 h synthetic, process to end broadcast" "$(mode5 '24 h synthetic')"
row "  of which read once and decode (24 h)" "$(step '24 h synthetic' 'read and decode')"
row "  of which QRS detection and forms (24 h)" "$(step '24 h synthetic' 'QRS detection and forms')"
row "  of which arrhythmia and AF / ST (24 h)" \
    "$(step '24 h synthetic' 'arrhythmia and AF' | awk '{print $2 " ms"}') / $(step '24 h synthetic' 'ST' | awk '{print $2 " ms"}') CPU"
row "full mode-5 analysis, real ECG (26 mitdb records joined, 13 h)" "$(mode5 'real ECG 26 records')"
row "  of which QRS detection and forms (real ECG)" "$(step 'real ECG 26 records' 'QRS detection and forms')"
row "QRS detection and forms, 24 h signal in memory (engine only)" \
    "$(field engine 'QRS detection and forms' '{gsub(/[()]/, ""); print "CPU " $(NF-1) " s, wall " $(NF-4) " s"}')"
row "HR and RR stage / ST stage, 24 h" \
    "$(field hrst '^time:' '{gsub(/;/,""); printf "%s s / %s s", $9, $15}')"
row "arrhythmia and AF stage, per beat" \
    "$(field arrhythmia 'stage time' '{sub(/\(/, "", $8); print $8 " ns per beat (" $3 " s for " $6 " beats)"}')"
row "synthetic 24 h recording (vmemtool synth), generation + encoding" \
    "$(field vmemtool '^synth 24 h' '{print $7 " s"}')"
row "import of a 30-min 360 Hz WFDB record (vmemtool import mitdb/101)" \
    "$(field vmemtool '^import mitdb/101' '{print $4 " s"}')"
row "import of a 24 h two-channel 250 Hz EDF+ file (two threads)" \
    "$(field exchange '^import 24 h' '{print $9 " s wall, " $16 " s CPU (median)"}')"
row "vmemtool batch, 26 mitdb records, -j 1 / -j 2 (two cores)" \
    "$(field batch '^batch of 26' '{print $9 " s / " $17 " s, " $23}')"
row "loading an analysed 24 h recording into Virovu's model" \
    "$(field model 'load 24 h' '{print $9 " ms (median)"}')"
row "Virovu start to first paint of an analysed 24 h recording (--grab)" \
    "$(field review '^Virovu --grab' '{for(i=1;i<=NF;i++) if($i=="CPU") {print $(i-2) " ms CPU, " $(i-5) " ms wall"; exit}}')"
row "review cursor move (overlay repaint), median / 90th percentile" \
    "$(field review '^cursor move' '{for(i=1;i<=NF;i++) if($i=="median") m=$(i+1); else if($i=="percentile") p=$(i+1); print m " us / " p " us"}')"
row "ectopic ECG page decoded and painted (1600 x 400), median" \
    "$(field review '^ectopic page' '{for(i=1;i<=NF;i++) if($i=="median") {print $(i+1) " ms"; exit}}')"
row "switch between two lower views, median / worst pair" \
    "$(field review '^lower view switch' '{for(i=1;i<=NF;i++) if($i=="median") m=$(i+1); else if($i=="pair") w=$(i+4); print m " ms / " w " ms"}')"
row "stripdesk start to first page, 24 h recording (--grab)" \
    "$(field viewer '^stripdesk --grab' '{for(i=1;i<=NF;i++) if($i=="CPU") {print $(i-2) " ms CPU, " $(i-5) " ms wall"; exit}}')"
row "full-disclosure page (10 rows decoded and painted), median" \
    "$(field viewer '^one full page' '{for(i=1;i<=NF;i++) if($i=="median") {print $(i+1) " ms wall, " $(i+4) " ms CPU"; exit}}')"
row "paging through 24 h of full disclosure (144 pages)" \
    "$(field viewer '^paging through' '{for(i=1;i<=NF;i++) if($i=="wall,") {print $(i-2) " s wall, " $(i+1) " s CPU"; exit}}')"
row "printed report of 24 h to PDF (54 pages, Virovu --print-report)" \
    "$(field report '^Virovu --print-report' '{for(i=1;i<=NF;i++) {if($i=="median") w=$(i+1); if($i=="PDF") m=$(i+1)}; print w " s wall, PDF " m " MB"}')"
row "download of a 20 MB image from recsim over a pseudo-terminal" \
    "$(field recpull 'pseudo-terminal set to' '{for(i=1;i<=NF;i++) if($i ~ /^[0-9.]+$/ && $(i+1)=="s") {print $i " s"; exit}}')"
row "block request/answer turnaround over the pseudo-terminal" \
    "$(field recpull 'turnaround' '{print $7 " blocks/s"}')"
row "parallel-port download, 24 h size, simulated port, nibble mode" \
    "$(field lpt_download '^nibble' '{print $8 " MB/s, " $10 " handshakes/byte"}')"
row "parallel-port download, 24 h size, simulated port, bidirectional" \
    "$(field lpt_download '^bidirectional' '{print $8 " MB/s, " $10 " handshakes/byte"}')"
row "hookup: live ECG from the complete answer to the paint (median, max)" \
    "$(field hookup '^live ECG delay' '{print $8 " ms, max " $15 " ms"}')"
row "hookup: preparation over the pseudo-terminal (protocol waits excluded)" \
    "$(field hookup '^preparation over' '{print $6 " ms"}')"
echo
echo "(raw outputs in $LOG)"
