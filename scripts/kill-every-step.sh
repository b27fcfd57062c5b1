#!/usr/bin/env bash
# Plays ./run's whole journey once per city step, the game server killed (SIGKILL) when that
# step starts and started again 3 s later on its port with the same state file, and prints
# each step's result: passed once the client ends the journey well after the re-login.
# Not part of ./test: each journey takes one to a few minutes.
#
# Usage: scripts/kill-every-step.sh [-j JOBS] [-b BUILD_DIR] [-a TEXT] [-d SECONDS] [-m kill|drop] [STEP ...]
#   -j JOBS       journeys at once (default 3)
#   -b BUILD_DIR  the build folder holding the client and the local servers (default build)
#   -a TEXT       inside the step, wait for a client line holding TEXT first (a fight's start)
#   -d SECONDS    then wait that long more (default 0; fractions allowed)
#   -m MODE       kill: the server killed and started again 3 s later (the default); drop: the
#                 server closes the link itself and runs on
#   STEP ...      the city steps to kill at (default: every one the journey has)
# Each journey's logs stay in $KILL_STEP_LOGS (default a new folder under /tmp), named by step.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs=3
build="$root/build"
after=""
delay=0
mode=kill
while getopts "j:b:a:d:m:" opt; do
    case "$opt" in
        j) jobs="$OPTARG" ;;
        b) build="$(cd "$OPTARG" && pwd)" ;;
        a) after="$OPTARG" ;;
        d) delay="$OPTARG" ;;
        m) mode="$OPTARG" ;;
        *) sed -n '2,15p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
logs="${KILL_STEP_LOGS:-$(mktemp -d /tmp/kill_every_step_XXXXXX)}"
mkdir -p "$logs"
server_exe="$build/tools/local_game_server/local_game_server_main"
for exe in "$server_exe" "$build/tools/local_http_server/local_http_server_main" \
           "$build/tools/local_account_server/local_account_server_main" "$build/ios/game_client"; do
    [ -x "$exe" ] || { echo "kill-every-step: $exe is not built" >&2; exit 2; }
done
steps=("$@")
# The journey's city steps: as many as the client counts with the run's options.
[ ${#steps[@]} -gt 0 ] || mapfile -t steps < <(seq 1 49)

# wait_for <file> <text> <seconds>: true once the file holds the text.
wait_for() {
    local file="$1" text="$2" until=$((SECONDS + $3))
    while [ $SECONDS -lt $until ]; do
        grep -qF -- "$text" "$file" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# wait_after_step <file> <step line> <text> <seconds> <pid>: true once the text comes after the
# step's line; false once the process has ended without it.
wait_after_step() {
    local file="$1" step="$2" text="$3" until=$((SECONDS + $4)) pid="$5"
    while [ $SECONDS -lt $until ] && kill -0 "$pid" 2>/dev/null; do
        awk -v s="$step" -v t="$text" 'index($0, s) { on = 1 } on && index($0, t) { found = 1 } END { exit !found }' \
            "$file" 2>/dev/null && return 0
        sleep 0.05
    done
    awk -v s="$step" -v t="$text" 'index($0, s) { on = 1 } on && index($0, t) { found = 1 } END { exit !found }' "$file" 2>/dev/null
}

# port_of <file> <program>: the port a local server printed once it listens.
port_of() { sed -n "s/^$2: listening on port \([0-9][0-9]*\)\$/\1/p" "$1" | head -1; }

# journey <step>: one journey killed at that step; prints one result line.
journey() {
    local step="$1" dir
    # A step named twice is played twice, each journey in its own folder.
    dir="$(mktemp -d "$logs/step$1.XXXX")"
    mkdir -p "$dir/home"
    local world=(--guide-done 1 --town-players 3 --main-quest 1002:0 --state "$dir/world.state")
    local pids=()
    local first=("${world[@]}")
    # At step 8 the first server takes in the daily-quest ask and goes without answering it.
    [ "$step" = 8 ] && first+=(--silent-at 239)
    "$server_exe" --port 0 "${first[@]}" >"$dir/server1.txt" 2>&1 &
    local server=$!
    pids+=("$server")
    wait_for "$dir/server1.txt" "listening on port" 20 || { echo "step $step: FAILED (the game server did not start)"; kill "${pids[@]}" 2>/dev/null; return; }
    local port office
    port="$(port_of "$dir/server1.txt" local_game_server)"
    office="$(sed -n 's/^local_game_server: back office on port \([0-9][0-9]*\)$/\1/p' "$dir/server1.txt")"
    echo "$server" >"$dir/server.pid"
    "$build/tools/local_http_server/local_http_server_main" --port 0 --root "$build/sample_data" \
        --login-site "127.0.0.1:$port" --game-office "$office" >"$dir/http.txt" 2>&1 &
    pids+=($!)
    local key=GAME_ACCOUNT_APP_KEY=0123456789abcdef0123456789abcdef sign=GAME_ACCOUNT_SIGN_SECRET=fedcba9876543210fedcba9876543210
    local reg=GAME_ACCOUNT_REG_SECRET=run-reg-secret
    env "$key" "$sign" "$reg" "$build/tools/local_account_server/local_account_server_main" --port 0 >"$dir/account.txt" 2>&1 &
    pids+=($!)
    wait_for "$dir/http.txt" "listening on port" 20 && wait_for "$dir/account.txt" "listening on port" 20 ||
        { echo "step $step: FAILED (a side service did not start)"; kill "${pids[@]}" 2>/dev/null; return; }
    local http account
    http="$(port_of "$dir/http.txt" local_http_server)"
    account="$(port_of "$dir/account.txt" local_account_server)"
    env GAME_WRITABLE_ROOT="$dir/home" GAME_CGI_HOST=127.0.0.1 GAME_FEEDBACK_HOST=127.0.0.1 GAME_LIST_HOST=127.0.0.1 \
        GAME_WHEEL_HOST=127.0.0.1 GAME_CGI_PORT="$http" GAME_FEEDBACK_PORT="$http" GAME_LIST_PORT="$http" \
        GAME_WHEEL_PORT="$http" GAME_HOST_ROW1_PORT="$http" GAME_HOST_ROW2_PORT="$http" GAME_NOTICE_PORT="$http" \
        GAME_UPDATE_PORT="$http" "$key" "$sign" "$reg" GAME_ACCOUNT_ROOT="http://127.0.0.1:$account/api" \
        "$build/ios/game_client" --server "127.0.0.1:$port" --seconds 1 --speed 4 --draw-every 4 \
        --screenshot "$dir/shot.png" --battle "$dir/battle.png" --town --city-tour --walk --city-guide \
        --server-pid-file "$dir/server.pid" >"$dir/client.txt" 2>&1 &
    local client=$!
    local result
    # The step comes when it comes: the client ends the journey itself if it never does.
    until grep -qF -- "game_client: city step $step of " "$dir/client.txt" 2>/dev/null || ! kill -0 "$client" 2>/dev/null; do
        sleep 0.05
    done
    if ! grep -qF -- "game_client: city step $step of " "$dir/client.txt"; then
        result="FAILED (the journey never reached step $step)"
    elif [ -n "$after" ] && ! wait_after_step "$dir/client.txt" "game_client: city step $step of " "$after" 600 "$client"; then
        result="FAILED (\"$after\" never came in step $step)"
    else
        sleep "$delay"
        local killed=$SECONDS
        if [ "$mode" = drop ]; then
            # The real-time signal SIGRTMIN+4: the server closes the player's link.
            kill -s "$(($(kill -l RTMIN) + 4))" "$server" 2>/dev/null
            cp "$dir/server1.txt" "$dir/server2.txt" 2>/dev/null
        else
            kill -KILL "$server" 2>/dev/null
            wait "$server" 2>/dev/null
            killed=$SECONDS
            sleep 3
            "$server_exe" --port "$port" --office-port "$office" "${world[@]}" >"$dir/server2.txt" 2>&1 &
            server=$!
            pids+=("$server")
            echo "$server" >"$dir/server.pid"
            wait_for "$dir/server2.txt" "listening on port $port" 20 || result="FAILED (the game server did not start again)"
        fi
        local rc=1
        local until=$((killed + 900))
        while kill -0 "$client" 2>/dev/null && [ $SECONDS -lt $until ]; do sleep 0.2; done
        if kill -0 "$client" 2>/dev/null; then
            kill -KILL "$client"
            result="${result:-FAILED (the client was still running after 900 s)}"
        else
            wait "$client"
            rc=$?
        fi
        local relogins
        relogins=$(grep -c "logged in again (308)" "$dir/client.txt")
        if [ -z "${result:-}" ] && [ $rc = 0 ]; then
            result="passed ($relogins re-login(s), $(grep -c 'taken again' "$dir/server2.txt") state taken again)"
        elif [ -z "${result:-}" ]; then
            # The client's own account of what went wrong: its failing step and lines.
            local why
            why="$(grep -E "^game_client: (city step [^0-9]|.*(not seen in time|did not|could not|no picture|wall-time limit|re-login did not))" "$dir/client.txt" | head -3 | tr '\n' ';')"
            result="FAILED (exit $rc, $relogins re-login(s)): ${why:-see $dir/client.txt}"
        fi
    fi
    kill "$client" "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
    local name
    name="$(sed -n "s/^game_client: city step $step of [0-9]*: //p" "$dir/client.txt" | head -1)"
    echo "step $step ($name): $result [$(basename "$dir")]"
}

export -f journey wait_for wait_after_step port_of
export logs build server_exe after delay mode
echo "kill-every-step: ${#steps[@]} journeys, $jobs at once; logs in $logs"
printf '%s\n' "${steps[@]}" | xargs -P "$jobs" -I{} bash -c 'journey {}' | tee "$logs/results.txt"
passed=$(grep -c ': passed' "$logs/results.txt")
echo "kill-every-step: $passed of ${#steps[@]} passed"
[ "$passed" = "${#steps[@]}" ]
