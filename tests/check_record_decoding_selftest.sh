#!/bin/sh
# The record-decoding checker finds the by-hand patterns (with file and line)
# outside common/, skips common/, tests, comments and allowed files, and
# passes a clean tree.
set -u
checker=$1
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
fail() { echo "selftest: $*"; exit 1; }

mkdir -p "$tmp/common/src" "$tmp/viewer/core" "$tmp/viewer/tests" "$tmp/tools/x"
cat > "$tmp/common/src/owner.cpp" <<'SRC'
std::uint32_t p = word & 0x01FFFFFF;
int v = b[0] | (b[1] << 8);
SRC
cat > "$tmp/viewer/tests/fixture_test.cpp" <<'SRC'
std::uint32_t w = 200 | (2u << 25);
SRC
cat > "$tmp/viewer/core/clean.cpp" <<'SRC'
// word & 0x01FFFFFF in a comment is not code; neither is 39.2 uV
const auto pos = rec::BeatWord{word}.position_200hz(); // not (w >> 25)
for (std::size_t i = 0; i < rec::event_count(list); ++i) {}
const double srgb_knee = 0.03928; // another constant that only begins alike
SRC
cat > "$tmp/tools/x/own_format.cpp" <<'SRC'
int v = b[0] | (b[1] << 8);
SRC
printf '# comment\ntools/x/own_format.cpp: a format of its own\n' > "$tmp/allow.txt"

sh "$checker" "$tmp" "$tmp/allow.txt" >"$tmp/out" 2>&1 || fail "clean tree rejected: $(cat "$tmp/out")"

cat > "$tmp/viewer/core/bad.cpp" <<'SRC'
#include <cstdint>
const std::int64_t s = (word & 0x01FFFFFF) / 4;
const int code = word >> 25;
for (std::size_t at = 0; at + 12 <= ev.size(); at += 12) {}
const double uv = 39.2 / (1 << code);
const std::uint32_t start = ev[at + 4] | ev[at + 5] << 8 | ev[at + 6] << 16;
out.push_back(static_cast<std::uint8_t>(v >> 8));
SRC
sh "$checker" "$tmp" "$tmp/allow.txt" >"$tmp/out" 2>&1
rc=$?
[ $rc -eq 1 ] || fail "expected exit 1, got $rc: $(cat "$tmp/out")"
for line in 2 3 4 5 6 7; do
    grep -q "viewer/core/bad.cpp:$line:" "$tmp/out" || fail "line $line not reported: $(cat "$tmp/out")"
done
grep -q 'bad.cpp:1:' "$tmp/out" && fail "an include reported: $(cat "$tmp/out")"
grep -q -e 'clean.cpp' -e 'owner.cpp' -e 'fixture_test.cpp' -e 'own_format.cpp' "$tmp/out" &&
    fail "a file that may decode reported: $(cat "$tmp/out")"
sh "$checker" "$tmp" "$tmp/missing.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing allow-list is no usage error"
echo "selftest: ok"
