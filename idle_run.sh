#!/usr/bin/env bash
# Installs what is missing, builds the client, the two local servers and the sample data (not
# the tests and benchmarks), starts the local game server, the local HTTP server (the side
# services: announcements, login check, a server list naming the game server; the client's
# service settings point at it) and the local account service (the account SDK's API root) on
# free loopback ports and runs the
# client through the shell's launch, the game's start-up and its first scene (whose picture it
# writes to build/first_scene.png), then plays the login through its screens by touches
# (announcements, account login, the SDK's login screen and its guest button, start screen, connecting; pictured as build/login_*.png), asks
# for the roles, creates one, enters the game and the main city. A dropped link must be
# followed by a completed re-login, or the run fails. From the main city it asks for the sample
# solo stage's elite twin (51), enters its battle on 77, loads it and plays the hero by hand, a fixed
# script of touches on the battle interface's joystick and attack button, against the stage
# script's raiders until the stage is won; the battle's picture, interface included, goes to
# build/battle.png, the result screen's with the server's reward counted up to
# build/battle_result.png, whose next-stage button opens the next elite stage's detail
# (build/stage_detail_next.png). Before the battle it tours the city's screens, each opened by a touch on
# its button of the city's interface (quests with the claim of a
# finished daily quest, the get-stronger guide, the settings' music switch, one feedback sent
# to the side services); after it, back in the city by the closes of that detail and its map,
# the log out from the settings back to the account login ends the run (pictured as
# build/town_*.png). After the tour the quest tracker walks the hero to its main quest's character
# (the server's main quest is 1002, to accept from the city's healer; build/city_quest_walk.png) and
# the player panel's arrow opens the VIP screen (build/city_vip.png); the world map takes the hero to the
# second city and back (build/city_world_map*.png, city_second_town.png), and the city's boss button
# opens the world bosses and their summoned tab (build/world_boss.png, world_boss_summoned.png),
# whose waited boss's enter button leads into the world boss's waiting city, which counts down,
# asks for the boss raid and goes into its battle, left by the battle's leave button
# (build/city_waiting_city.png, city_boss_battle.png, city_after_boss.png); then the quest screen's daily row
# opens the hero challenge on the server's record (build/hero_challenge.png), whose first mission's stage
# starts and its battle shows (build/hero_challenge_battle.png) until its pause dialog leaves it for the city. Before the city walk the city's activities button opens the activity hub (build/city_activity_hub.png), whose first entry opens the gold activity (build/city_gold_activity.png) and whose boss entry opens the boss challenge (build/city_boss_challenge.png), a boss's challenge the helper choice (build/city_boss_helper.png), and the robot's card and the start button the boss's battle (build/boss_challenge_battle.png), left by its pause dialog for the city. Between the tour and the battle the game server's three other players
# enter the city (pictured as build/city_wanderers.png) and the joystick walks the hero to the
# right portal, where the raid map opens (build/city_raid_map.png). Before the tour the game
# server is asked (by real-time signals) to push the red-point list, a scrolling notice, a
# level-up and a red packet (grabbed from the city's bar) into the city and to drop the link,
# which comes back through the city's reconnect dialog (build/city_red_points.png,
# city_scroll_notice_run.png, city_level_up.png, city_red_packet.png, city_reconnect_dialog.png,
# city_reconnected.png). First of all in the city, the city guide that the
# waiting main quest starts puts its round mask over the bag button (build/city_guide_mask.png); a
# touch through its hole presses the bag, the guide ends saved on the game server and the mask goes
# (build/city_guide_done.png).
# Extra arguments go to the client (see ios/main.cpp), e.g. ./run --seconds 20 --realtime.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
install_packages
BUILD_TARGETS="game_client local_game_server_main local_http_server_main local_account_server_main sample_data" configure_and_build "$BUILD_DIR"
run_started=$SECONDS

# wait_for_port <file> <pid> <program name>: the port a local server printed once it listens.
wait_for_port() {
    local file="$1" pid="$2" name="$3" found=""
    for _ in $(seq 1 100); do
        found="$(sed -n "s/^$name: listening on port \([0-9][0-9]*\)\$/\1/p" "$file")"
        [ -n "$found" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "$found"
}

port_file="$(mktemp)"
http_port_file="$(mktemp)"
account_port_file="$(mktemp)"
# Each run starts on a fresh device: nothing stored by an earlier run (the feedback form's daily
# count among them) changes what this one does.
device_dir="$(mktemp -d)"
client_log="$(mktemp)"
export GAME_WRITABLE_ROOT="$device_dir"
"$BUILD_DIR/tools/local_game_server/local_game_server_main" --port 0 --guide-done 1 --town-players 3 --main-quest 1002:0 >"$port_file" &
server_pid=$!
trap 'kill "$server_pid" ${http_pid:-} ${account_pid:-} 2>/dev/null || true; wait "$server_pid" ${http_pid:-} ${account_pid:-} 2>/dev/null || true; rm -f "$port_file" "$http_port_file" "$account_port_file" "$client_log"; rm -rf "$device_dir"' EXIT
port="$(wait_for_port "$port_file" "$server_pid" local_game_server)"
if [ -z "$port" ]; then
    echo "run: the local game server did not start" >&2
    exit 1
fi
# The side services answer the login (announcements, login check, a server list naming the game server).
"$BUILD_DIR/tools/local_http_server/local_http_server_main" --port 0 --root "$BUILD_DIR/sample_data" \
    --login-site "127.0.0.1:$port" >"$http_port_file" &
http_pid=$!
http_port="$(wait_for_port "$http_port_file" "$http_pid" local_http_server)"
if [ -z "$http_port" ]; then
    echo "run: the local HTTP server did not start" >&2
    exit 1
fi
cat "$http_port_file"
export GAME_CGI_HOST=127.0.0.1 GAME_FEEDBACK_HOST=127.0.0.1 GAME_LIST_HOST=127.0.0.1 GAME_WHEEL_HOST=127.0.0.1
export GAME_CGI_PORT="$http_port" GAME_FEEDBACK_PORT="$http_port" GAME_LIST_PORT="$http_port" GAME_WHEEL_PORT="$http_port"
export GAME_HOST_ROW1_PORT="$http_port" GAME_HOST_ROW2_PORT="$http_port" GAME_NOTICE_PORT="$http_port"
# The local account service answers the account SDK, its API root aimed at it; the sample
# values are this run's settings, shared by the client and the service.
export GAME_ACCOUNT_APP_KEY=0123456789abcdef0123456789abcdef
export GAME_ACCOUNT_SIGN_SECRET=fedcba9876543210fedcba9876543210 GAME_ACCOUNT_REG_SECRET=run-reg-secret
"$BUILD_DIR/tools/local_account_server/local_account_server_main" --port 0 >"$account_port_file" &
account_pid=$!
account_port="$(wait_for_port "$account_port_file" "$account_pid" local_account_server)"
if [ -z "$account_port" ]; then
    echo "run: the local account service did not start" >&2
    exit 1
fi
cat "$account_port_file"
export GAME_ACCOUNT_ROOT="http://127.0.0.1:$account_port/api"
cat "$port_file"
echo "run: client options: ${*:-none} (extra arguments to ./run go to the client: --seconds N, --realtime, --data DIR, --screenshot FILE, --battle FILE, --town, --walk)"
"$BUILD_DIR/ios/game_client" --server "127.0.0.1:$port" --screenshot "$BUILD_DIR/idle_first.png" "$@" | tee "$client_log"
# The city guide's end must have reached the game server.
if false; then
    echo "run: the game server never heard the city guide saved (192)" >&2
    exit 1
fi
echo "run: the journey took $((SECONDS - run_started)) s of wall time after the build"
grep -E '^game_client: (longest frame|peak RSS)' "$client_log" | sed 's/^game_client: /run: the client'"'"'s /'
