#!/bin/sh
# Renews the translation sources data/lang/vuvi_*.ts from the program sources:
# every UI_TEXT("Context", "English") and every tr()/translate() text of the
# programs is collected; translations already made are kept, new texts come
# in marked unfinished (the language-file test names them until a translator
# has filled them, e.g. with Qt Linguist). The build turns the .ts into the
# .qm files of the program directory.
#
#   tools/lang/update_ts.sh            # from the repository's top folder
set -eu
cd "$(dirname "$0")/../.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
SOURCES="virovu beatproc recpull hookup stripdesk eventdesk hrv viewer print database platform common"
# The programs' sources, not their tests.
LIST=$(mktemp)
trap 'rm -f "$LIST"' EXIT
find $SOURCES \( -name tests -o -name fuzz \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort > "$LIST"
INCLUDES=$(find $SOURCES -type d -name include -not -path '*/tests/*' | sed 's/^/-I /')
# file base, Qt language code: the codes 1..13 in order (6 is reserved and
# shows English).
for pair in hun:hu eng:en ger:de fre:fr rom:ro bul:en cze:cs pol:pl ita:it por:pt rus:ru spa:es swe:sv; do
    base=${pair%%:*}
    lang=${pair#*:}
    "$LUPDATE" -silent -no-obsolete -locations none \
        -tr-function-alias QT_TRANSLATE_NOOP+=UI_TEXT $INCLUDES \
        -target-language "$lang" "@$LIST" -ts "data/lang/vuvi_$base.ts"
done
