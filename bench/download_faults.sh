#!/usr/bin/env bash
# What a misbehaving site and a full disk cost the person at the window. Builds the program
# with its site at a local port, then runs it against a local site that
#   stall:  accepts every connection and never answers
#   flood:  answers every file with 100 MB (with a Content-Length, and once without)
# and prints the time from the process start to its first painted frame and the peak memory
# (/usr/bin/time -v). Last, under a 16 KiB file-size limit (prlimit, SIGXFSZ ignored), against
# a site serving a larger settings file and picture, it shows what is left in the folder.
#
#   bench/download_faults.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-download-faults}"
port=18931

if [ ! -x "$build_dir/app/vornaxel" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNAXEL_BUILD_TESTS=OFF \
    -DVORNAXEL_BUILD_BENCHMARKS=OFF -DVORNAXEL_SITE_BASE_ADDRESS=http://127.0.0.1:$port/ >/dev/null
  cmake --build "$build_dir" --target vornaxel
fi

python3 - "$build_dir/app/vornaxel" "$port" <<'PY'
import hashlib, os, shutil, signal, socket, subprocess, sys, tempfile, threading, time

program, port = sys.argv[1], int(sys.argv[2])
HUNDRED_MB = 100 * 1024 * 1024

def site(mode, files=None):
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(16)
    held = []
    def serve(conn):
        try:
            request = conn.recv(65536).decode("latin-1")
            path = request.split(" ")[1] if " " in request else "/"
            if mode == "stall":
                held.append(conn)
                return
            if mode.startswith("flood"):
                head = "HTTP/1.1 200 OK\r\nConnection: close\r\n"
                if mode == "flood":
                    head += f"Content-Length: {HUNDRED_MB}\r\n"
                conn.sendall((head + "\r\n").encode())
                chunk = b"x" * 65536
                for _ in range(HUNDRED_MB // len(chunk)):
                    conn.sendall(chunk)
            else:
                body = files.get(path, b"")
                code = "200 OK" if path in files else "404 Not Found"
                conn.sendall(f"HTTP/1.1 {code}\r\nContent-Length: {len(body)}\r\n"
                             "Connection: close\r\n\r\n".encode() + body)
            conn.close()
        except OSError:
            pass
    def accept():
        while True:
            try:
                conn, _ = server.accept()
            except OSError:
                return
            threading.Thread(target=serve, args=(conn,), daemon=True).start()
    threading.Thread(target=accept, daemon=True).start()
    return server, held

def close(site_):
    server, held = site_
    server.shutdown(socket.SHUT_RDWR)  # wakes the accepting thread
    server.close()
    for conn in held:
        conn.close()

def run(folder, seconds, limit=None):
    """Runs the program copy in `folder` for `seconds`; returns (ms to first paint, peak KiB)."""
    exe = os.path.join(folder, "vornaxel")
    command = ["/usr/bin/time", "-v", exe]
    if limit:
        command = ["prlimit", f"--fsize={limit}"] + command
    env = dict(os.environ, VORNAXEL_PRINT_FIRST_PAINT="1", QT_QPA_PLATFORM="offscreen")
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                            text=True, preexec_fn=lambda: signal.signal(signal.SIGXFSZ, signal.SIG_IGN))
    first = None
    for line in proc.stdout:
        if line.startswith("first-paint "):
            first = (int(line.split()[1]) - start) / 1e6
            break
    time.sleep(seconds)
    # /usr/bin/time's child: end the program itself so time reports.
    subprocess.run(["pkill", "-TERM", "-P", str(proc.pid)])
    _, err = proc.communicate(timeout=30)
    peak = next((int(l.split()[-1]) for l in err.splitlines() if "Maximum resident" in l), None)
    return first, peak

def fresh_folder():
    """A portable copy: the program with the network module it loads from beside itself."""
    folder = tempfile.mkdtemp()
    shutil.copy(program, folder)
    shutil.copy(os.path.join(os.path.dirname(program), "libvornaxel-network.so"), folder)
    return folder

def listing(folder):
    return {n: hashlib.sha256(open(os.path.join(folder, n), "rb").read()).hexdigest()[:12]
            + f" ({os.path.getsize(os.path.join(folder, n))} B)"
            for n in sorted(os.listdir(folder))
            if n not in ("vornaxel", "libvornaxel-network.so")}

for mode, seconds in (("stall", 10), ("flood", 6), ("flood-no-length", 6)):
    server = site(mode)
    folder = fresh_folder()
    first, peak = run(folder, seconds)
    close(server)
    print(f"{mode:16s} first paint {first:7.1f} ms   peak RSS {peak / 1024:6.1f} MiB   "
          f"left in the folder: {listing(folder) or 'nothing'}")
    shutil.rmtree(folder)

# Full disk: an old settings file, a site with a bigger new one (under the size cap). Run once
# without the limit, where the new file must arrive, and once with it.
new_settings = b"[qzvpath]\r\n" + b"; padding\r\n" * 8000
for limit in (None, 16384):
    folder = fresh_folder()
    open(os.path.join(folder, "SetConfig.ini"), "wb").write(b"[qzvpath]\r\nfname1=old\r\n")
    before = listing(folder)
    server = site("files", {"/qzv.rar": new_settings})
    run(folder, 4, limit=limit)
    close(server)
    after = listing(folder)
    label = f"file size limit {limit} B" if limit else "no limit (control)"
    print(f"{label:28s} before {before}\n{'':28s} after  {after}\n{'':28s} "
          f"{'unchanged' if before == after else 'replaced'}")
    shutil.rmtree(folder)
PY
