#!/usr/bin/env bash
# What a misbehaving site, a full disk and damaged local files cost the person at the window.
# Builds the program with its site at a local port, then runs portable copies of it against a
# local site that
#   stall:  accepts every connection and never answers
#   flood:  answers every file with 100 MB (with a Content-Length, and once without)
# and prints the time from the process start to its first painted frame and the peak memory
# (/usr/bin/time -v). Under a 16 KiB file-size limit (prlimit, SIGXFSZ ignored), against a
# site serving a larger settings file and picture, it shows what is left in the folder.
#
# Then, with a settings file naming two pictures on the site, it answers every request with
# one misbehaving answer (endless chunked bodies of 64 KiB or 1-byte chunks, endless headers,
# endless 100 Continue, 206, gzip, two Content-Lengths, unparsable and overflowing chunk sizes,
# no last chunk) and prints peak memory, CPU and whether the folder's files were kept. Last,
# with the site answering 404, damaged local files: a 1 GB sparse cached picture, a 200 MB
# sparse settings file, an animated GIF bomb (two 4096x4096 frames in 23 KB), a truncated
# network module and a FIFO in its place; peak memory, CPU and how the program ended.
#
#   bench/download_faults.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-download-faults}"
port=18931

if [ ! -x "$build_dir/app/vornaxel" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNAXEL_BUILD_TESTS=OFF \
    -DVORNAXEL_BUILD_BENCHMARKS=OFF -DVORNAXEL_SITE_BASE_ADDRESS=http://127.0.0.1:$port/ >/dev/null
  cmake --build "$build_dir" --target vornaxel vornaxel-network vornaxel-settings
fi
if [ ! -x "$build_dir/app/vornaxel-settings" ]; then
  cmake --build "$build_dir" --target vornaxel-settings
fi

gif_bomb="$(mktemp)"
trap 'rm -f "$gif_bomb"' EXIT
# An animated GIF of two 4096x4096 frames of one colour each, in ~23 KB: runs of one colour
# LZW-coded as the longest code known so far, a clear code whenever the table is full.
cat >"$gif_bomb" <<'PY'
import struct, sys

def lzw_single_colour(colour, count, min_size=2):
    """(code, width) pairs for `count` pixels of `colour`, with the widths a decoder reads."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    codes = []
    width, decoder_next, decoder_has_prefix = min_size + 1, end + 1, False
    def emit(code):
        nonlocal width, decoder_next, decoder_has_prefix
        codes.append((code, width))
        if code == clear:
            width, decoder_next, decoder_has_prefix = min_size + 1, end + 1, False
            return
        if decoder_has_prefix and decoder_next < 4096:
            decoder_next += 1
            if decoder_next == 1 << width and width < 12:
                width += 1
        decoder_has_prefix = True
    emit(clear)
    table_next, run, left = end + 1, 1, count
    while left > 0:
        n = min(run, left)
        emit(colour if n == 1 else end + n - 1)  # the code for a run of n
        left -= n
        if left == 0:
            break
        table_next += 1  # the encoder now knows the run one longer
        run += 1
        if table_next == 4096:
            emit(clear)
            table_next, run = end + 1, 1
    emit(end)
    return codes

def sub_blocks(codes):
    out, acc, bits = bytearray(), 0, 0
    for code, width in codes:
        acc |= code << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return b"".join(bytes([len(out[i:i + 255])]) + bytes(out[i:i + 255])
                    for i in range(0, len(out), 255)) + b"\0"

def gif_bomb(side=4096, frames=2, delay_cs=1):
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", side, side, 0xF1, 0, 0))
    out += bytes([255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255])
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loops for ever
    for i in range(frames):
        out += b"\x21\xF9\x04\x04" + struct.pack("<H", delay_cs) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, side, side, 0) + b"\x02"
        out += sub_blocks(lzw_single_colour(i % 4, side * side))
    return bytes(out + b"\x3B")

open(sys.argv[1], "wb").write(gif_bomb())
PY

python3 - "$build_dir/app/vornaxel" "$port" "$gif_bomb" <<'PY'
import gzip, hashlib, itertools, os, shutil, signal, socket, stat, subprocess, sys, tempfile
import threading, time

program, port, gif_bomb_script = sys.argv[1], int(sys.argv[2]), sys.argv[3]
HUNDRED_MB = 100 * 1024 * 1024

def site(mode, files=None):
    """A site on the bench port. `mode` is stall, flood, flood-no-length, files (serving
    `files`, 404 for the rest) or one of the misbehaving answers in ANSWERS."""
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
            elif mode in ANSWERS:
                for part in ANSWERS[mode]():
                    conn.sendall(part)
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

def forever(head, part):
    yield head
    yield from itertools.repeat(part)

CHUNKED = b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
ANSWERS = {
    "endless-chunks": lambda: forever(CHUNKED, b"10000\r\n" + b"x" * 65536 + b"\r\n"),
    "endless-byte-chunks": lambda: forever(CHUNKED, b"1\r\nx\r\n" * 4096),
    "endless-headers": lambda: forever(b"HTTP/1.1 200 OK\r\n", b"X-Filler: " + b"f" * 50 + b"\r\n"),
    "continue-flood": lambda: forever(b"", b"HTTP/1.1 100 Continue\r\n\r\n" * 100),
    "206": lambda: [b"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-10/5000\r\n"
                    b"Content-Length: 11\r\n\r\n[qzvpath]\r\n"],
    "gzip": lambda: [b"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: %d\r\n\r\n"
                     % len(GZIPPED) + GZIPPED],
    "two-lengths": lambda: [b"HTTP/1.1 200 OK\r\nContent-Length: 11\r\nContent-Length: 23\r\n\r\n"
                            b"[qzvpath]\r\nfname1=new\r\n"],
    "chunk-size-zz": lambda: [CHUNKED + b"b\r\n[qzvpath]\r\n\r\nzz\r\nfname1=new\r\n0\r\n\r\n"],
    "chunk-size-overflow": lambda: [CHUNKED + b"b\r\n[qzvpath]\r\n\r\n"
                                    b"10000000000000000064\r\n" + b"y" * 100 + b"\r\n0\r\n\r\n"],
    "no-last-chunk": lambda: [CHUNKED + b"b\r\n[qzvpath]\r\n\r\n"],
}
GZIPPED = gzip.compress(b"[qzvpath]\r\nfname1=new\r\n")

def close(site_):
    server, held = site_
    server.shutdown(socket.SHUT_RDWR)  # wakes the accepting thread
    server.close()
    for conn in held:
        conn.close()

def run(folder, seconds, limit=None):
    """Runs the program copy in `folder` for `seconds` after its first frame (or its start,
    when it never paints). Returns ms to first paint (None: never), peak KiB, CPU seconds
    (user + system) and how it ended: "TERM" when it ended on SIGTERM (with where its
    main thread was waiting), "KILL" when it had to
    be killed, else the signal or exit code it died of by itself."""
    exe = os.path.join(folder, "vornaxel")
    command = ["/usr/bin/time", "-v", exe]
    if limit:
        command = ["prlimit", f"--fsize={limit}"] + command
    env = dict(os.environ, VORNAXEL_PRINT_FIRST_PAINT="1", QT_QPA_PLATFORM="offscreen")
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                            text=True, preexec_fn=lambda: signal.signal(signal.SIGXFSZ, signal.SIG_IGN))
    first = None
    lines = []
    reader = threading.Thread(target=lambda: lines.extend(proc.stdout), daemon=True)
    reader.start()
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and proc.poll() is None:
        found = [l for l in lines if l.startswith("first-paint ")]
        if found:
            first = (int(found[0].split()[1]) - start) / 1e6
            break
        time.sleep(0.01)
    time.sleep(seconds)
    # /usr/bin/time's child: end the program itself so time reports.
    ended = "by itself"
    if proc.poll() is None:
        # Where the main thread waits: an event loop polls, a blocked open() does not.
        child = subprocess.run(["pgrep", "-P", str(proc.pid)], capture_output=True,
                               text=True).stdout.split()
        waits = ""
        if child:
            try:
                waits = open(f"/proc/{child[0]}/wchan").read().strip()
            except OSError:
                pass
        subprocess.run(["pkill", "-TERM", "-P", str(proc.pid)])
        ended = f"TERM (main thread waiting in {waits or '?'})"
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            subprocess.run(["pkill", "-KILL", "-P", str(proc.pid)])
            ended = "KILL"
    _, err = proc.communicate(timeout=30)
    def field(name, kind=float):
        return next((kind(l.split()[-1]) for l in err.splitlines() if name in l), None)
    peak = field("Maximum resident", int)
    cpu = (field("User time") or 0) + (field("System time") or 0)
    died = next((l.strip() for l in err.splitlines() if "terminated by signal" in l), None)
    if ended == "by itself":
        ended = died or f"exit {field('Exit status', int)}"
    return first, peak, cpu, ended

def figures(first, peak, cpu, seconds, ended=None):
    paint = f"{first:7.1f} ms" if first is not None else "  never   "
    text = f"first paint {paint}   peak RSS {peak / 1024:7.1f} MiB   CPU {cpu:6.2f} s " \
           f"({100 * cpu / (seconds + (first or 0) / 1000):5.1f} %)"
    return text + (f"   ended: {ended}" if ended else "")

def fresh_folder():
    """A portable copy: the program with the network module it loads from beside itself."""
    folder = tempfile.mkdtemp()
    shutil.copy(program, folder)
    shutil.copy(os.path.join(os.path.dirname(program), "libvornaxel-network.so"), folder)
    return folder

def digest(path):
    """A short hash of a regular file, read in steps (a cached file may be a sparse gigabyte)."""
    if not stat.S_ISREG(os.lstat(path).st_mode):
        return "not a file"
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()[:12]

def listing(folder):
    return {n: digest(os.path.join(folder, n)) + f" ({os.lstat(os.path.join(folder, n)).st_size} B)"
            for n in sorted(os.listdir(folder))
            if n not in ("vornaxel", "libvornaxel-network.so", "styles")}

tool = os.path.join(os.path.dirname(program), "vornaxel-settings")

def settings_naming_pictures(folder):
    """A settings file in `folder` whose two banners are pictures on the site."""
    path = os.path.join(folder, "SetConfig.ini")
    for key in ("fname1", "fname2"):
        subprocess.run([tool, "set", path, "qzvpath", key,
                        f"http://127.0.0.1:{port}/{key}.gif"], check=True)
        subprocess.run([tool, "set", path, "qzvlink", key, f"http://127.0.0.1:{port}/"],
                       check=True)

for mode, seconds in (("stall", 10), ("flood", 6), ("flood-no-length", 6)):
    server = site(mode)
    folder = fresh_folder()
    first, peak, cpu, _ = run(folder, seconds)
    close(server)
    print(f"{mode:16s} {figures(first, peak, cpu, seconds)}   "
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

# The program's ordinary figures: a settings file naming two pictures, a site answering 404.
seconds = 12
folder = fresh_folder()
settings_naming_pictures(folder)
server = site("files", {})
first, peak, cpu, ended = run(folder, seconds)
close(server)
shutil.rmtree(folder)
print(f"\n{'ordinary (404 site)':22s} {figures(first, peak, cpu, seconds, ended)}")

# Misbehaving answers to every request, settings file and pictures alike, for longer than the
# downloads' time limit. The folder's files must stay as they were.
for mode in ANSWERS:
    folder = fresh_folder()
    settings_naming_pictures(folder)
    before = listing(folder)
    server = site(mode)
    first, peak, cpu, ended = run(folder, seconds)
    close(server)
    after = listing(folder)
    outcome = "files kept" if before == after else f"CHANGED: {after}"
    print(f"{mode:22s} {figures(first, peak, cpu, seconds, ended)}   {outcome}")
    shutil.rmtree(folder)

# Damaged local files, the site answering 404 so that the cached copies are what is shown.
bomb_file = tempfile.mktemp(suffix=".gif")
subprocess.run([sys.executable, gif_bomb_script, bomb_file], check=True)

def cached_gigabyte(folder):
    settings_naming_pictures(folder)
    with open(os.path.join(folder, "fname1.gif"), "wb") as f:
        f.truncate(1 << 30)

def big_settings(folder):
    with open(os.path.join(folder, "SetConfig.ini"), "wb") as f:
        f.truncate(200 << 20)

def gif_bomb_cached(folder):
    settings_naming_pictures(folder)
    shutil.copy(bomb_file, os.path.join(folder, "fname1.gif"))

def truncated_module(folder):
    module = os.path.join(folder, "libvornaxel-network.so")
    os.truncate(module, os.path.getsize(module) // 2)

def fifo_module(folder):
    module = os.path.join(folder, "libvornaxel-network.so")
    os.remove(module)
    os.mkfifo(module)

for label, prepare, seconds in (
        ("cached 1 GB picture", cached_gigabyte, 8),
        ("200 MB settings file", big_settings, 8),
        (f"GIF bomb ({os.path.getsize(bomb_file)} B)", gif_bomb_cached, 8),
        ("truncated module", truncated_module, 6),
        ("FIFO as the module", fifo_module, 6)):
    folder = fresh_folder()
    prepare(folder)
    server = site("files", {})
    first, peak, cpu, ended = run(folder, seconds)
    close(server)
    print(f"{label:22s} {figures(first, peak, cpu, seconds, ended)}")
    shutil.rmtree(folder)
os.remove(bomb_file)
PY
