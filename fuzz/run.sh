#!/bin/sh
# Runs fuzz targets for a given number of seconds each:
#   fuzz/run.sh TARGET SECONDS   one target, named as its file in fuzz/ (settings_file, ...)
#   fuzz/run.sh all SECONDS      every target, at most FUZZ_JOBS (default 4) at a time
# A target's corpus grows in fuzz/corpus/TARGET/, seeded from fuzz/seeds/TARGET/ and, for
# sources, from the test fixtures; an input that crashes, leaks, hangs or breaks a promise is
# kept in fuzz/crashes/TARGET/. The output goes to fuzz/logs/TARGET.log; one summary line per
# target (runs, runs per second, coverage) is printed at the end.
set -eu
fuzz=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$fuzz")
[ $# -eq 2 ] || { echo "usage: $0 TARGET|all SECONDS" >&2; exit 2; }
target=$1 seconds=$2
[ -n "${FUZZ_BUILT:-}" ] || "$fuzz/build.sh" >/dev/null

if [ "$target" = all ]; then
  for source in "$fuzz"/*.cpp; do basename "$source" .cpp; done |
    FUZZ_BUILT=1 xargs -P "${FUZZ_JOBS:-4}" -I TARGET "$0" TARGET "$seconds"
  exit
fi

program="$top/build-fuzz/fuzz/fuzz_$target"
[ -x "$program" ] || { echo "no fuzz target $target" >&2; exit 2; }
seeds="$fuzz/seeds/$target"
case $target in
  unit_scanner|project_parser) seeds="$top/tests/source/fixtures" ;;
esac
mkdir -p "$fuzz/corpus/$target" "$fuzz/crashes/$target" "$fuzz/logs"
log="$fuzz/logs/$target.log"
status=0
"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$fuzz/crashes/$target/" "$fuzz/corpus/$target" "$seeds" >"$log" 2>&1 || status=$?

last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
coverage=$(printf '%s\n' "$last" | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
findings=$(find "$fuzz/crashes/$target" -type f | wc -l)
echo "$target: ${runs:-?} runs, ${rate:-?} runs/s, ${coverage:-no coverage line}, $findings kept in crashes/, exit $status"
exit "$status"
