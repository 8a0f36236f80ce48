#!/bin/sh
# make fuzz: every libFuzzer target for FUZZ_SECONDS seconds (default 60),
# starting from its seed corpus in fuzz/corpus, then the random-input run of
# the windows for several seeds under AddressSanitizer. Each ends with one
# line of runs or events and findings; the exit status is 1 when anything
# was found. Inputs that show a finding are kept under BUILD/findings.
set -u
BUILD=${FUZZ_BUILD:-build/fuzz}
MONKEY_BUILD=${MONKEY_BUILD:-build/asan-windows}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
MONKEY_EVENTS=${MONKEY_EVENTS:-20000}
MONKEY_SEEDS=${MONKEY_SEEDS-"1 2 3"}
FUZZ_TARGETS=${FUZZ_TARGETS:-"settings number date format engine table-report comparison tool"}
found=0

for target in $FUZZ_TARGETS; do
    work="$BUILD/corpus/$target"
    findings="$BUILD/findings/$target"
    log="$BUILD/fuzz-$target.log"
    rm -rf "$findings"
    mkdir -p "$work" "$findings"
    "$BUILD/fuzz/fuzz-$target" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
        -timeout=20 -rss_limit_mb=4096 -artifact_prefix="$findings/" \
        "$work" "fuzz/corpus/$target" >"$log" 2>&1
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    count=$(find "$findings" -type f | wc -l)
    echo "fuzz $target: ${runs:-0} runs, $count findings"
    if [ "$count" -ne 0 ]; then
        found=1
        grep -m 3 -E '^finding:|ERROR: |SUMMARY' "$log" | sed 's/^/    /'
    fi
done

if [ -n "$MONKEY_SEEDS" ]; then
    for seed in $MONKEY_SEEDS; do
        log="$MONKEY_BUILD/monkey-$seed.log"
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
            UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            "$MONKEY_BUILD/tests/app/windows/fernmoor-monkey" --seed "$seed" \
            --events "$MONKEY_EVENTS" >"$log" 2>&1
            status=$?
        line=$(grep '^monkey ' "$log" | tail -n 1)
        if [ -z "$line" ]; then
            line="monkey $seed: 0 events, 1 findings"
        fi
        echo "$line"
        if [ "$status" -ne 0 ]; then
            found=1
            grep -m 5 -E '^finding|ERROR: |SUMMARY' "$log" | sed 's/^/    /'
        fi
    done
fi
exit $found
