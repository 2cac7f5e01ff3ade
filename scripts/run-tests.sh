#!/usr/bin/env bash
# Builds everything and runs all tests headless; the exit code is ctest's.
#   scripts/run-tests.sh              in build/ (or BUILD_DIR)
#   scripts/run-tests.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer, no
#                                     recovery, in build-sanitize/ (or BUILD_DIR)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

case "${1:-}" in
    "")
        export BUILD_DIR=${BUILD_DIR:-build}
        "$root/scripts/build.sh" --tests
        ;;
    --sanitize)
        export BUILD_DIR=${BUILD_DIR:-build-sanitize}
        "$root/scripts/build.sh" --tests -DTAVIMO_SANITIZE=ON
        # Qt's own libraries are not instrumented; leaks are still found wherever the memory
        # came from. No finding is suppressed.
        export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        ;;
    *)
        echo "usage: scripts/run-tests.sh [--sanitize]" >&2
        exit 2
        ;;
esac

cd "$root"
export QT_QPA_PLATFORM=offscreen
exec ctest --test-dir "$BUILD_DIR" --output-on-failure
