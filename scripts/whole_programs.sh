# Sourced by ./test: the whole-program stage. Each test program runs as a person runs it, every
# test of it in one go, in file order; modules_tests once more shuffled. A long program runs as
# several processes of many tests each, so that the stage ends with the sanitizer build beside
# it: in file order, each process takes a run of whole suites in a row (a program of few long
# tests: a few tests in a row); shuffled, each takes
# GoogleTest's own shard of the tests and shuffles it. Every test runs in exactly one process of
# each set: the file-order sets are checked against the program's list before they start, and
# every set's count of tests run against that list when they end. The processes run a few at a
# time, the longest first, each into its own log, shown when it fails.

# Tests per process at most; a program of fewer runs as one process.
WHOLE_SHARD_TESTS="${WHOLE_SHARD_TESTS:-400}"

# _test_names <program> [filter]: the program's tests, "Suite.Test" a line, in file order.
_test_names() {
    "$1" --gtest_list_tests ${2:+"--gtest_filter=$2"} | awk '
        /^[^ ]+\.( |$)/ { suite = $1; next }
        /^  [^ ]/ { if (suite != "") print suite $1 }'
}

# _suite_runs <names file> <count>: the suites of the names, in their order, cut into <count>
# runs of about as many tests each; one GoogleTest filter a line ("A.*:B.*").
_suite_runs() {
    awk -v count="$2" '
        { suite = $0; sub(/\.[^.]*$/, "", suite) }
        suite != last { order[++suites] = suite; last = suite }
        { tests[suite]++; total++ }
        END {
            done = 0
            for (s = 1; s <= suites; s++) {
                run = int(done * count / total)
                filter[run] = (run in taken) ? filter[run] ":" order[s] ".*" : order[s] ".*"
                taken[run] = 1
                done += tests[order[s]]
            }
            for (r = 0; r < count; r++) if (r in taken) print filter[r]
        }' "$1"
}

# _ran_count <log>: how many tests the run's summary says ran.
_ran_count() {
    sed -n -E 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$1" | tail -n 1
}

# _test_runs <names file> <count>: the tests of the names, in their order, cut into runs of
# <count> tests in a row; one GoogleTest filter a line ("A.x:A.y").
_test_runs() {
    awk -v count="$2" '
        { run = int((NR - 1) / count); filter[run] = (NR - 1) % count ? filter[run] ":" $0 : $0; last = run }
        END { for (r = 0; r <= last; r++) print filter[r] }' "$1"
}

# Processes at once at most: as many as the build's jobs, so the stage loads the machine no more
# than one process per program did.
WHOLE_JOBS="${WHOLE_JOBS:-$JOBS}"
# Programs of few long tests (each runs the client program): their processes start first. Those
# named with a count run that many tests in a row a process: client_tests' journeys play in real
# time, minutes each, so one process of them all would outlast the rest of the stage.
WHOLE_FIRST="client_tests:2 app_tests"

whole_logs=""
whole_pid=""
declare -A whole_set_expected=() whole_set_logs=()
declare -a whole_sets=()

# _whole_job <queue> <set> <log> <env...> -- <program> <args...>: one process of a set, as a
# script queued on <queue>; it writes its start, end and exit code beside its log.
_whole_job() {
    local queue="$1" set="$2" log="$3"; shift 3
    local envs=() job
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    job="$log.sh"
    {
        printf 'cd %q || exit 1\n' "$BUILD_DIR/tests"
        printf 'started=$(date +%%s)\n'
        printf 'env'; printf ' %q' "${envs[@]}" "$@" --gtest_brief=1; printf ' </dev/null >%q 2>&1\n' "$log"
        printf 'rc=$?\n'
        printf 'echo "$started $(date +%%s) $rc" >%q\n' "$log.times"
    } >"$job"
    echo "$job" >>"$queue"
    whole_set_logs[$set]+="$log "
}

# start_whole_programs <shuffle seed> <shuffle filter>: queues every set's processes and starts
# them in the background, WHOLE_JOBS at a time.
start_whole_programs() {
    local seed="$1" shuffle_filter="$2" program name names shards i filter set queue per_process first what
    whole_logs="$(mktemp -d)"
    for program in "$BUILD_DIR"/tests/*_tests; do
        [ -x "$program" ] || continue
        name="$(basename "$program")"
        queue="$whole_logs/queue.later"
        per_process=""
        for first in $WHOLE_FIRST; do
            [ "${first%%:*}" = "$name" ] || continue
            queue="$whole_logs/queue.first"
            [ "$first" = "$name" ] || per_process="${first#*:}"
        done
        [ "$name" != modules_tests ] || queue="$whole_logs/queue.long"
        names="$whole_logs/$name.names"
        _test_names "$program" >"$names"
        shards=$(( ($(wc -l <"$names") + WHOLE_SHARD_TESTS - 1) / WHOLE_SHARD_TESTS ))
        [ "$shards" -ge 1 ] || shards=1
        set="$name (in file order)"
        whole_sets+=("$set")
        whole_set_expected[$set]=$(wc -l <"$names")
        if [ -n "$per_process" ]; then
            _test_runs "$names" "$per_process" >"$whole_logs/$name.runs"
        else
            _suite_runs "$names" "$shards" >"$whole_logs/$name.runs"
        fi
        # The runs together hold every test once.
        while read -r filter; do
            _test_names "$program" "$filter"
        done <"$whole_logs/$name.runs" | sort >"$whole_logs/$name.cover"
        if ! sort "$names" | cmp -s - "$whole_logs/$name.cover"; then
            echo "whole programs: the runs of $name do not hold its tests once each:"
            sort "$names" | diff - "$whole_logs/$name.cover" | head -n 20
            return 1
        fi
        i=0
        while read -r filter; do
            _whole_job "$queue" "$set" "$whole_logs/$name.$i.log" -- "$program" "--gtest_filter=$filter"
            i=$((i + 1))
        done <"$whole_logs/$name.runs"
        what="whole suites"
        [ -z "$per_process" ] || what="$per_process tests in a row"
        echo "whole programs: $name: $(wc -l <"$names") tests in $i processes of $what in file order"
        [ "$name" = modules_tests ] || continue
        set="$name (shuffled, seed $seed)"
        whole_sets+=("$set")
        whole_set_expected[$set]=$(_test_names "$program" "$shuffle_filter" | wc -l)
        for ((i = 0; i < shards; i++)); do
            _whole_job "$queue" "$set" "$whole_logs/$name.shuffled.$i.log" GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$i" \
                -- "$program" --gtest_shuffle --gtest_random_seed="$seed" ${shuffle_filter:+"--gtest_filter=$shuffle_filter"}
        done
        echo "whole programs: $name: ${whole_set_expected[$set]} tests shuffled with --gtest_random_seed=$seed in $shards shards"
    done
    cat "$whole_logs"/queue.first "$whole_logs"/queue.long "$whole_logs"/queue.later 2>/dev/null |
        xargs -d '\n' -n 1 -P "$WHOLE_JOBS" bash >/dev/null 2>&1 &
    whole_pid=$!
}

# _seconds_taken <log>: how long its process ran.
_seconds_taken() {
    awk '{ print $2 - $1 }' "$1.times" 2>/dev/null || echo 0
}

# whole_programs_ended: the epoch second the last process ended.
whole_programs_ended() {
    cat "$whole_logs"/*.times 2>/dev/null | awk '$2 > last { last = $2 } END { print last + 0 }'
}

# wait_whole_programs: reports each set once; fails when a process failed or a set did not run
# every test it was given.
wait_whole_programs() {
    local failed=0 log set ran n longest taken processes
    [ -n "$whole_logs" ] && [ -d "$whole_logs" ] || return 0
    wait "$whole_pid" || true
    for set in "${whole_sets[@]}"; do
        ran=0 longest=0 processes=0
        for log in ${whole_set_logs[$set]}; do
            processes=$((processes + 1))
            if [ "$(awk '{ print $3 }' "$log.times" 2>/dev/null)" != 0 ]; then
                echo "whole program: $set, $(basename "$log" .log) FAILED:"
                # The failures first (a long program's tail may not hold them), then how it ended.
                grep -E -B2 -A12 ': Failure$' "$log" | head -n 200 || true
                grep -E '^\[  FAILED  \]' "$log" || true
                tail -n 60 "$log"
                failed=1
            fi
            n="$(_ran_count "$log")"
            ran=$((ran + ${n:-0}))
            taken="$(_seconds_taken "$log")"
            [ "${taken:-0}" -le "$longest" ] || longest="$taken"
        done
        if [ "$ran" -ne "${whole_set_expected[$set]}" ]; then
            echo "whole program: $set ran $ran of its ${whole_set_expected[$set]} tests"
            failed=1
        else
            echo "whole program: $set: $ran tests ran in $processes processes, the longest $longest s"
        fi
    done
    whole_ended="$(whole_programs_ended)"
    rm -rf "$whole_logs"
    whole_logs=""
    return "$failed"
}
