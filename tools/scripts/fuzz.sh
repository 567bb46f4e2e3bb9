#!/bin/bash
# Longer fuzzing runs than the tests' few seconds: each libFuzzer target for
# SECONDS (default 600) on one core, from the generated seeds; what a run
# finds that is new is kept in build/fuzz/corpus/<target>.new, a crash as
# build/fuzz/crash-* (rerun it: build/fuzz/targets/fuzz_<target> FILE).
#   tools/scripts/fuzz.sh BUILD_DIR [SECONDS] [TARGET ...]
set -euo pipefail
build_dir=$(cd "${1:?usage: fuzz.sh BUILD_DIR [SECONDS] [TARGET ...]}" && pwd)
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(wfdb_header wfdb_annotation recpull_frames database_files)
bin="$build_dir/fuzz/targets"
if [ ! -x "$bin/fuzz_${targets[0]}" ]; then
    echo "fuzz.sh: no fuzz targets in $bin (clang++ with libFuzzer needed: apt-get install clang libclang-rt-14-dev)" >&2
    exit 1
fi
corpus="$build_dir/fuzz/corpus"
[ -d "$corpus/${targets[0]}" ] || "$build_dir/fuzz/fuzz_seedgen" "$corpus"
status=0
for t in "${targets[@]}"; do
    echo "fuzz.sh: $t for $seconds s"
    (cd "$build_dir/fuzz" && ASAN_OPTIONS=detect_leaks=1 "$bin/fuzz_$t" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 "$corpus/$t.new" "$corpus/$t") || status=1
done
exit $status
