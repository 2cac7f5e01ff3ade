#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang and libFuzzer into build-fuzz/ (or FUZZ_BUILD_DIR)
# and runs each for SECONDS seconds (default 60), starting from the seed corpus in fuzz/corpus.
# A crash, a sanitizer finding or a broken invariant fails the run; the input that caused it is
# kept in build-fuzz/findings/<target>/ and can be replayed with build-fuzz/fuzz_<target> FILE.
set -euo pipefail

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}

"$root/scripts/deps.sh" --fuzz
cd "$root"
cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    ${TAVIMO_WARNINGS_AS_ERRORS:+"-DTAVIMO_WARNINGS_AS_ERRORS=$TAVIMO_WARNINGS_AS_ERRORS"}
cmake --build "$build_dir"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# target and the longest input worth trying: a project file is under 2 KB, a reply under 100
# bytes; a pattern that fits the board needs a few hundred bytes, with room for comments.
targets=("project_file 8192" "read_in_reply 256" "rle 4096" "plain_text 2048" "life106 2048"
         "cell_rows 1024" "pasted_pattern 4096")
failed=()
for entry in "${targets[@]}"; do
    read -r target max_len <<<"$entry"
    corpus="$build_dir/corpus/$target"    # new inputs go here; the seeds stay as they are
    findings="$build_dir/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build_dir/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -dict="fuzz/$target.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "fuzz/corpus/$target" </dev/null; then
        failed+=("$target")
    fi
done

if ((${#failed[@]} > 0)); then
    echo "Fuzzing found a fault in: ${failed[*]} (inputs in $build_dir/findings/)" >&2
    exit 1
fi
echo "Fuzzing found nothing in ${#targets[@]} targets (${seconds}s each)."
