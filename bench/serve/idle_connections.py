#!/usr/bin/env python3
"""What a crowd of idle clients costs the server: opens COUNT connections, each sending one
kept-alive GET /healthz and then idling, and prints as KEY=VALUE lines how many connected, how
many the server took (answered at once; the rest wait in its backlog), the sockets it holds, its
resident memory before and with them, and how long a request takes meanwhile, on one of the
idle connections and from a new client (curl).

    idle_connections.py HOST PORT PID COUNT
"""
import os
import selectors
import socket
import subprocess
import sys
import time

host, port, pid, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
request = f"GET /healthz HTTP/1.1\r\nHost: {host}:{port}\r\n\r\n".encode()
answer_end = b"\r\n\r\nok\n"


def status_kib(field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def sockets():
    held = 0
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            held += os.readlink(f"/proc/{pid}/fd/{fd}").startswith("socket:")
        except OSError:
            pass  # closed while listed
    return held


rss_before, sockets_before = status_kib("VmRSS"), sockets()
connections = []
for _ in range(count):
    client = socket.socket()
    client.settimeout(3)
    try:
        # The kernel completes the handshake for the backlog too: connecting is not being taken.
        client.connect((host, port))
        client.sendall(request)
    except OSError:
        client.close()
        continue
    client.setblocking(False)
    connections.append(client)

received = {client: b"" for client in connections}
answered = set()
selector = selectors.DefaultSelector()
for client in connections:
    selector.register(client, selectors.EVENT_READ)
# The server answers the connections it took at once: wait until answers stop coming, well
# inside the 5 s after which it closes idle ones.
start = time.monotonic()
last_answer = start
while time.monotonic() - last_answer < 0.5 and time.monotonic() - start < 3:
    for key, _ in selector.select(timeout=0.1):
        client = key.fileobj
        try:
            data = client.recv(4096)
        except OSError:
            data = b""
        if not data:
            selector.unregister(client)
            continue
        received[client] += data
        if received[client].endswith(answer_end) and client not in answered:
            answered.add(client)
            last_answer = time.monotonic()
selector.close()

rss_with = status_kib("VmRSS")
held = sockets() - sockets_before

# A second request on a connection the server holds: the serving thread is not stuck.
kept_alive_ms = -1.0
if answered:
    client = next(iter(answered))
    client.setblocking(True)
    client.settimeout(10)
    asked = time.monotonic()
    client.sendall(request)
    reply = b""
    try:
        while not reply.endswith(answer_end):
            data = client.recv(4096)
            if not data:
                break
            reply += data
    except OSError:
        pass
    if reply.endswith(answer_end):
        kept_alive_ms = (time.monotonic() - asked) * 1000

# A new client: with every slot taken it waits in the backlog until idle connections are closed.
curl = subprocess.run(["curl", "-s", "-o", "/dev/null", "--max-time", "20", "-w",
                       "%{http_code} %{time_total}", f"http://{host}:{port}/healthz"],
                      capture_output=True, text=True)
new_code, new_seconds = (curl.stdout.split() + ["000", "-1"])[:2]

for client in connections:
    client.close()

print(f"opened={count}")
print(f"connected={len(connections)}")
print(f"accepted={len(answered)}")
print(f"server_sockets={held}")
print(f"rss_before_kib={rss_before}")
print(f"rss_with_kib={rss_with}")
print(f"kept_alive_ms={kept_alive_ms:.1f}")
print(f"new_client_status={new_code}")
print(f"new_client_s={float(new_seconds):.2f}")
