#!/usr/bin/env bash
# The arrhythmia stage alone (supraventricular rules and AF detector) on the
# reference beats of real annotated records (`vmemtool rhythmcheck`): no QRS
# detection, no form classification, so a change of the rhythm rules shows on
# long real RR series by itself. Two tables, each with the AF detector as
# shipped and without its ectopic-beat filter (--af-ectopic-limit 0):
#   - the three long-term sinus records of nsr2db (about 300,000 beats over
#     70 h with 52 reference S beats and no AF: every other S and every
#     second of AF is false);
#   - the 22 mitdb records without pacing.
#
#   rhythm_check.sh BIN [ECGDATA]
#     BIN      the program directory (build/bin)
#     ECGDATA  the reference data folder (default ../shared/ecgdata beside the repository)
# Further arguments to every call in RHYTHMCHECK_ARGS, e.g. "--prematurity 15".
set -euo pipefail

BIN=$(cd "$1" && pwd)
DATA=$(cd "${2:-$(dirname "$0")/../../../shared/ecgdata}" && pwd)
NSR="nsr001 nsr004 nsr009"
MITDB="101 106 108 109 112 114 115 116 118 119 122 124 201 203 205 207 208 209 215 220 223 230"
read -r -a extra <<< "${RHYTHMCHECK_ARGS:-}"

table() { # TITLE DB RECORDS AF-ARGUMENTS...
    local title=$1 db=$2 records=() r
    for r in $3; do records+=("$DATA/$db/$r"); done
    shift 3
    echo "$title"
    "$BIN/vmemtool" rhythmcheck "${records[@]}" "${extra[@]}" "$@"
    echo
}

table "nsr2db, long-term sinus rhythm: AF detector as shipped" nsr2db "$NSR"
table "nsr2db, AF detector without the ectopic-beat filter" nsr2db "$NSR" --af-ectopic-limit 0
table "mitdb, the 22 records without pacing: AF detector as shipped" mitdb "$MITDB"
table "mitdb, AF detector without the ectopic-beat filter" mitdb "$MITDB" --af-ectopic-limit 0
