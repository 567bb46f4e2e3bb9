#!/bin/sh
# Fails when bytes of a record format are decoded by hand outside common/,
# which owns them (event record, beat word, forms.mem, sample-step table,
# little-endian byte helpers). What it looks for, in C++ sources outside
# common/, tests and fuzz targets (comments are not looked at):
#   - the beat word masked or shifted by hand (0x01FFFFFF, >> 25, << 25, 0xFE000000)
#   - 12-byte event records stepped by hand (+ 12 <=, += 12, * 12], * 12 + 10)
#   - the microvolts-per-step table restated (39.2, 19.6, 0.0392)
#   - little-endian fields put together or taken apart by hand (b[i] << 8, ...)
#
#   check_record_decoding.sh ROOT ALLOW_LIST
#
# ALLOW_LIST holds "path: reason" lines (# comments); a listed file is not
# looked at. Prints every hit as "file:line: text" and exits 1; exits 0 when
# there is none; 2 on a usage error.
set -u
[ $# -eq 2 ] || { echo "usage: $0 ROOT ALLOW_LIST" >&2; exit 2; }
root=$1
allow=$2
[ -r "$allow" ] || { echo "check_record_decoding: can't read $allow" >&2; exit 2; }
cd "$root" || { echo "check_record_decoding: can't enter $root" >&2; exit 2; }

allowed=$(sed -e 's/#.*//' -e 's/:.*//' -e 's/[[:space:]]*$//' "$allow" | grep -v '^$')

find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print |
    sed 's|^\./||' | grep -v -e '^common/' -e '/tests/' -e '^tests/' -e '/fuzz/' -e '^fuzz/' |
    sort >"${TMPDIR:-/tmp}/crd.$$"
hits=""
while IFS= read -r f; do
    printf '%s\n' "$allowed" | grep -qxF "$f" && continue
    h=$(sed 's|//.*$||' "$f" | grep -nE \
        -e '0[xX]0?1[fF]{6}|>> ?25([^0-9]|$)|<< ?25([^0-9]|$)|0[xX][fF][eE]000000' \
        -e '\+ ?12 ?<=|\+= ?12([^0-9]|$)|\* ?12\]|\* ?12 ?\+ ?10' \
        -e '(^|[^0-9.])(39\.2|19\.6|0\.0392)([^0-9]|$)' \
        -e '\][)}]* ?<< ?(8|16|24)([^0-9]|$)|uint8_t>?\)?\(\(?[A-Za-z_.]+ >> ?(8|16|24)\)' |
        sed "s|^|$f:|")
    [ -n "$h" ] && hits="$hits$h
"
done <"${TMPDIR:-/tmp}/crd.$$"
rm -f "${TMPDIR:-/tmp}/crd.$$"
if [ -n "$hits" ]; then
    echo "Record bytes decoded outside common/ (call common's owner instead, or list the file"
    echo "with its reason in $allow):"
    printf '%s' "$hits"
    exit 1
fi
echo "check_record_decoding: no record bytes decoded outside common/"
exit 0
