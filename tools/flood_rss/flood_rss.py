#!/usr/bin/env python3
"""Peak memory of the client program under a flood of random bytes from its game server.

The client logs in through a relay in front of the local game server. Once it is in the main
city the relay stops passing the server's frames and writes random bytes to the client as fast
as loopback takes them, the client is sent to the background (SIGUSR1: frame callbacks
paused), and VmHWM and VmRSS are read from /proc/<pid>/status until the flood has run for
--seconds. Prints the figures before and during the flood.

Usage: flood_rss.py BUILD_DIR [--seconds N]
"""
import argparse
import os
import re
import select
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time


def listening_port(proc, log_path, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        with open(log_path, errors="replace") as f:
            m = re.search(r"listening on port (\d+)", f.read())
        if m:
            return int(m.group(1))
        if proc.poll() is not None:
            break
        time.sleep(0.05)
    raise SystemExit(f"flood_rss: no port from {log_path}")


def memory(pid):
    """(VmHWM, VmRSS) in kB."""
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(("VmHWM:", "VmRSS:")):
                key, value = line.split(":", 1)
                out[key] = int(value.split()[0])
    return out.get("VmHWM", 0), out.get("VmRSS", 0)


class Relay:
    """Passes bytes between the client and the game server until flood() is called; from then
    on the server's bytes are dropped and the client gets random bytes as fast as it reads."""

    def __init__(self, server_port):
        self.server_port = server_port
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.flooding = threading.Event()
        self.stop = threading.Event()
        self.sent = 0
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while not self.stop.is_set():
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.create_connection(("127.0.0.1", self.server_port))
            threading.Thread(target=self.pass_on, args=(client, server), daemon=True).start()

    def pass_on(self, client, server):
        noise = os.urandom(1 << 20)
        while not self.stop.is_set():
            if self.flooding.is_set():
                _, writable, _ = select.select([], [client], [], 0.1)
                if writable:
                    try:
                        self.sent += client.send(noise, socket.MSG_DONTWAIT)
                    except BlockingIOError:
                        pass
                    except OSError:
                        return
                continue
            readable, _, _ = select.select([client, server], [], [], 0.1)
            for s in readable:
                try:
                    data = s.recv(65536)
                    if not data:
                        return
                    (server if s is client else client).sendall(data)
                except OSError:
                    return

    def flood(self):
        self.flooding.set()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--seconds", type=float, default=12)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    room = tempfile.mkdtemp(prefix="flood_rss_")
    os.makedirs(os.path.join(room, "home"))
    procs = []

    def start(argv, log, env=None):
        out = open(os.path.join(room, log), "w")
        p = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=env)
        procs.append(p)
        return p

    try:
        game = start([f"{build}/tools/local_game_server/local_game_server_main", "--port", "0", "--guide-done", "1"],
                     "server.txt")
        game_port = listening_port(game, os.path.join(room, "server.txt"))
        relay = Relay(game_port)
        http = start([f"{build}/tools/local_http_server/local_http_server_main", "--port", "0", "--root",
                      f"{build}/sample_data", "--login-site", f"127.0.0.1:{relay.port}"], "http.txt")
        http_port = str(listening_port(http, os.path.join(room, "http.txt")))
        env = dict(os.environ)
        env.update({"GAME_WRITABLE_ROOT": os.path.join(room, "home"), "GAME_CGI_HOST": "127.0.0.1",
                    "GAME_FEEDBACK_HOST": "127.0.0.1", "GAME_LIST_HOST": "127.0.0.1", "GAME_CGI_PORT": http_port,
                    "GAME_FEEDBACK_PORT": http_port, "GAME_LIST_PORT": http_port, "GAME_HOST_ROW1_PORT": http_port,
                    "GAME_HOST_ROW2_PORT": http_port, "GAME_NOTICE_PORT": http_port,
                    "GAME_ACCOUNT_OPEN_ID": "flood-account", "GAME_ACCOUNT_SID": "flood-session"})
        client_log = os.path.join(room, "client.txt")
        client = start(["stdbuf", "-oL", f"{build}/ios/game_client", "--server", f"127.0.0.1:{relay.port}",
                        "--seconds", str(args.seconds + 60), "--realtime",
                        "--screenshot", os.path.join(room, "shot.png")], "client.txt", env)
        deadline = time.time() + 60
        while time.time() < deadline:
            with open(client_log, errors="replace") as f:
                if "town of scene 1 built" in f.read():
                    break
            if client.poll() is not None:
                raise SystemExit(f"flood_rss: the client ended before the city (see {client_log})")
            time.sleep(0.1)
        else:
            raise SystemExit(f"flood_rss: no city within 60 s (see {client_log})")
        time.sleep(1)
        before_hwm, before_rss = memory(client.pid)
        client.send_signal(signal.SIGUSR1)
        relay.flood()
        most_rss = 0
        end = time.time() + args.seconds
        while time.time() < end and client.poll() is None:
            hwm, rss = memory(client.pid)
            most_rss = max(most_rss, rss)
            time.sleep(0.1)
        alive = client.poll() is None
        hwm, rss = memory(client.pid) if alive else (0, 0)
        print(f"before the flood: VmHWM {before_hwm / 1024:.1f} MB, VmRSS {before_rss / 1024:.1f} MB")
        print(f"after {args.seconds:.0f} s of flood in the background: VmHWM {hwm / 1024:.1f} MB, "
              f"VmRSS {rss / 1024:.1f} MB (highest seen {most_rss / 1024:.1f} MB); "
              f"{relay.sent / 1048576:.1f} MiB written to the client; client "
              f"{'still running' if alive else 'exited with ' + str(client.returncode)}")
        relay.stop.set()
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.kill()
                p.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
