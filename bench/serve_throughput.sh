#!/usr/bin/env bash
# How fast `vornaxel --serve` answers, measured with wrk against nginx serving the same bytes.
#
#   bench/serve_throughput.sh [path/to/vornaxel]      (build/app/vornaxel unless told)
#   DURATION=10s ROUNDS=2 PICTURE_CONNECTIONS=8 bench/serve_throughput.sh
#
# Needs wrk, nginx (Debian nginx-light), curl and python3. Starts the server on a free port and
# an nginx of the current user (as many workers as cores, no access log) serving one static file
# holding exactly the text rant the server gives for the same URL (Chinese answers, fetched from
# it once). Then, one measure after the other:
#
# Text: wrk with 64 kept-alive connections and a thread per core, DURATION each, with
#   "Accept: text/plain", on nginx and the server in turn, ROUNDS times. Prints the median
#   requests/s of each, the ratio server / nginx (the goal is at least 0.5: nginx only copies a
#   file, the server parses the URL and fills the style on each request) and the p99 latency
#   from wrk's distribution. The server's resident memory (VmRSS) is read before and after the
#   runs, and its peak (VmHWM) after them.
# Pictures: wrk on rant.png with PICTURE_CONNECTIONS connections (fewer than the drawing pool
#   and its queue hold, so none is refused), then with 64, past them. Each request asks for a
#   different rant (bench/serve/vary_answers.lua) and wrk sends no If-None-Match, which would
#   be answered 304 without drawing: every 200 is a card drawn. "drawn/s" counts only the 2xx
#   answers; the non-2xx ones are the 503s a full queue answers with, expected with 64.
# Idle connections: 1,000 clients each send one kept-alive request and then idle
#   (bench/serve/idle_connections.py). The server takes at most 512 connections at once, the
#   rest wait in the kernel's backlog, and it closes idle ones after 5 s. Prints how many it
#   took, its VmRSS with them open, and how long a request takes meanwhile on one of them and
#   from a new client: that one waits in the backlog until the idle ones are closed, so about
#   5 s is the expected answer, not a fault.
#
# wrk, nginx and the server share the machine's cores, as they would on one host: the figures
# compare the two servers under the same load, they are not the server's best. Each request's
# log line goes to a file, as a deployment would keep it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath -- "${1:-$root/build/app/vornaxel}")"
duration="${DURATION:-10s}"
rounds="${ROUNDS:-2}"
picture_connections="${PICTURE_CONNECTIONS:-8}"
cores="$(nproc)"
connections=64
idle_connections=1000

for tool in wrk nginx curl python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install wrk nginx-light curl)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
# The idle-connections client holds over a thousand sockets at once.
if [ "$(ulimit -n)" != unlimited ] && [ "$(ulimit -n)" -lt 4096 ]; then
  ulimit -n 4096 2>/dev/null || echo "warning: cannot raise ulimit -n above $(ulimit -n)" >&2
fi

scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

kib() {  # PID FIELD: a /proc/PID/status memory field in KiB
  awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/status"
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# An empty style folder: the built-in styles only, whatever the data folder holds.
mkdir -p "$scratch/styles"
QT_QPA_PLATFORM=offscreen "$program" --serve 127.0.0.1:0 --styles "$scratch/styles" \
  >"$scratch/vornaxel.out" 2>"$scratch/vornaxel.log" &
vornaxel_pid=$!
pids+=("$vornaxel_pid")
for _ in $(seq 100); do
  grep -q 'http://' "$scratch/vornaxel.out" && break
  kill -0 "$vornaxel_pid" 2>/dev/null || { cat "$scratch/vornaxel.log" >&2; exit 1; }
  sleep 0.1
done
port="$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$scratch/vornaxel.out" | head -1 | sed 's/.*://')"
[ -n "$port" ] || { echo "the server printed no address" >&2; cat "$scratch/vornaxel.out" >&2; exit 1; }
vornaxel="http://127.0.0.1:$port"

# 男, 程序员, 2008, 辛苦, 加班, 睡觉; the last answer is the one vary_answers.lua appends to.
query='gender=%E7%94%B7&profession=%E7%A8%8B%E5%BA%8F%E5%91%98&since=2008&opinion=%E8%BE%9B%E8%8B%A6&event=%E5%8A%A0%E7%8F%AD&hobby=%E7%9D%A1%E8%A7%89'
text_url="$vornaxel/api/styles/classic/rant?$query"
picture_url="$vornaxel/api/styles/classic/rant.png?$query"

web="$scratch/nginx"
mkdir -p "$web/www" "$web/temp"
curl -sf -H 'Accept: text/plain' "$text_url" -o "$web/www/rant"
nginx_port="$(free_port)"
user_line=""
# A root master would hand its workers to nobody, who cannot read the scratch folder.
[ "$(id -u)" = 0 ] && user_line="user $(id -un) $(id -gn);"
cat >"$web/nginx.conf" <<EOF
$user_line
worker_processes $cores;
pid $web/nginx.pid;
lock_file $web/nginx.lock;
error_log $web/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $web/temp/body;
  proxy_temp_path $web/temp/proxy;
  fastcgi_temp_path $web/temp/fastcgi;
  uwsgi_temp_path $web/temp/uwsgi;
  scgi_temp_path $web/temp/scgi;
  keepalive_timeout 75s;
  # The server keeps a connection for any number of requests; so does this nginx.
  keepalive_requests 1000000000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $web/www;
    location = /rant { default_type "text/plain; charset=utf-8"; }
  }
}
EOF
nginx -p "$web/" -c "$web/nginx.conf" -g 'daemon off;' 2>"$web/stderr" &
pids+=("$!")
nginx_url="http://127.0.0.1:$nginx_port/rant"
for _ in $(seq 100); do
  curl -sf "$nginx_url" -o "$scratch/from-nginx" 2>/dev/null && break
  kill -0 "${pids[-1]}" 2>/dev/null || { cat "$web/stderr" "$web/error.log" >&2 2>/dev/null; exit 1; }
  sleep 0.1
done
cmp -s "$web/www/rant" "$scratch/from-nginx" || { echo "nginx does not serve the rant's bytes" >&2; exit 1; }
echo "rant: $(wc -c <"$web/www/rant") bytes, $(wc -l <"$web/www/rant") lines;" \
  "vornaxel pid $vornaxel_pid on $vornaxel, nginx on 127.0.0.1:$nginx_port;" \
  "$cores cores, $duration per run, $rounds rounds" >&2

rss_before="$(kib "$vornaxel_pid" VmRSS)"
# Interleaved, so a busy moment of the machine weighs on both alike.
for round in $(seq "$rounds"); do
  for name in nginx vornaxel; do
    if [ "$name" = nginx ]; then url="$nginx_url"; else url="$text_url"; fi
    echo "round $round: $name" >&2
    wrk --latency -t "$cores" -c "$connections" -d "$duration" -H 'Accept: text/plain' "$url" \
      >"$scratch/text-$name-$round.wrk"
  done
done
rss_after="$(kib "$vornaxel_pid" VmRSS)"
hwm_text="$(kib "$vornaxel_pid" VmHWM)"

code="$(curl -s -o /dev/null -w '%{http_code} %{content_type}' "$picture_url")"
[ "$code" = "200 image/png" ] || { echo "rant.png answered $code" >&2; exit 1; }
picture_threads=$((cores < picture_connections ? cores : picture_connections))
echo "pictures: $picture_connections connections" >&2
wrk --latency -t "$picture_threads" -c "$picture_connections" -d "$duration" \
  -s "$root/bench/serve/vary_answers.lua" "$picture_url" >"$scratch/pictures.wrk"
echo "pictures: $connections connections" >&2
wrk --latency -t "$cores" -c "$connections" -d "$duration" \
  -s "$root/bench/serve/vary_answers.lua" "$picture_url" >"$scratch/pictures-overload.wrk"
hwm_pictures="$(kib "$vornaxel_pid" VmHWM)"

echo "idle connections: $idle_connections" >&2
python3 "$root/bench/serve/idle_connections.py" 127.0.0.1 "$port" "$vornaxel_pid" \
  "$idle_connections" >"$scratch/idle.txt"
kill -0 "$vornaxel_pid" 2>/dev/null || { echo "the server ended" >&2; tail "$scratch/vornaxel.log" >&2; exit 1; }

python3 - "$scratch" "$rounds" "$connections" "$picture_connections" "$rss_before" "$rss_after" \
  "$hwm_text" "$hwm_pictures" <<'PY'
import re, statistics, sys

scratch, rounds, connections, picture_connections = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
rss_before, rss_after, hwm_text, hwm_pictures = (int(v) / 1024 for v in sys.argv[5:9])
UNITS_MS = {"us": 1e-3, "ms": 1.0, "s": 1e3, "m": 60e3, "h": 3600e3}

def wrk(name):
    text = open(f"{scratch}/{name}.wrk").read()
    def number(pattern, default=None):
        match = re.search(pattern, text, re.M)
        if match is None and default is None:
            raise SystemExit(f"cannot read wrk's output:\n{text}")
        return float(match.group(1)) if match else default
    p99 = re.search(r"^\s+99%\s+([\d.]+)(us|ms|s|m|h)\s*$", text, re.M)
    errors = re.search(r"Socket errors: (.*)$", text, re.M)
    seconds = re.search(r"requests in ([\d.]+)(us|ms|s|m|h),", text)
    if seconds is None:
        raise SystemExit(f"cannot read wrk's output:\n{text}")
    return {"rps": number(r"^Requests/sec:\s+([\d.]+)"),
            "requests": number(r"^\s+(\d+) requests in"),
            "seconds": float(seconds.group(1)) * UNITS_MS[seconds.group(2)] / 1e3,
            "non2xx": number(r"Non-2xx or 3xx responses: (\d+)", 0),
            "p99_ms": float(p99.group(1)) * UNITS_MS[p99.group(2)] if p99 else float("nan"),
            "errors": errors.group(1) if errors else "none"}

runs = {name: [wrk(f"text-{name}-{r}") for r in range(1, rounds + 1)] for name in ("nginx", "vornaxel")}
median = {name: {key: statistics.median(run[key] for run in results) for key in ("rps", "p99_ms")}
          for name, results in runs.items()}
pictures = {label: wrk(name) for label, name in ((picture_connections, "pictures"),
                                                  (connections, "pictures-overload"))}
idle = dict(line.strip().split("=", 1) for line in open(f"{scratch}/idle.txt") if "=" in line)

print("\ntext rant, 64 kept-alive connections")
for name, results in runs.items():
    print(f"  {name:9s} req/s by round: " + "  ".join(f"{run['rps']:9.0f}" for run in results)
          + "   p99 ms: " + "  ".join(f"{run['p99_ms']:.2f}" for run in results))
    bad = [f"non-2xx {run['non2xx']:.0f}" for run in results if run["non2xx"]]
    bad += [f"socket errors: {run['errors']}" for run in results if run["errors"] != "none"]
    if bad:
        print(f"  {'':9s} " + "; ".join(bad))
ratio = median["vornaxel"]["rps"] / median["nginx"]["rps"]

print(f"\n{'':34s}{'nginx':>12s}{'vornaxel':>12s}")
print(f"{'text req/s (median)':34s}{median['nginx']['rps']:12.0f}{median['vornaxel']['rps']:12.0f}")
print(f"{'text p99 latency ms (median)':34s}{median['nginx']['p99_ms']:12.2f}"
      f"{median['vornaxel']['p99_ms']:12.2f}")
print(f"{'ratio vornaxel / nginx':34s}{'':12s}{ratio:12.2f}   "
      f"({'meets' if ratio >= 0.5 else 'BELOW'} the goal of 0.5)")
print(f"{'vornaxel VmRSS before / after MiB':34s}{'':12s}{rss_before:6.1f} / {rss_after:.1f}")
print(f"{'vornaxel VmHWM after text MiB':34s}{'':12s}{hwm_text:12.1f}")
for label, run in pictures.items():
    drawn = (run["requests"] - run["non2xx"]) / run["seconds"]
    print(f"{f'pictures, {label} connections':34s}{'':12s}{drawn:12.1f} drawn/s, "
          f"{run['non2xx']:.0f} of {run['requests']:.0f} non-2xx, p99 {run['p99_ms']:.0f} ms")
print(f"{'vornaxel VmHWM after pictures MiB':34s}{'':12s}{hwm_pictures:12.1f}")
accepted = int(idle["accepted"])
rss_idle_before, rss_idle = int(idle["rss_before_kib"]) / 1024, int(idle["rss_with_kib"]) / 1024
per = (rss_idle - rss_idle_before) * 1024 / accepted if accepted else float("nan")
print(f"{'idle: connected / accepted':34s}{'':12s}{idle['connected']:>6s} / {accepted}"
      f" (server sockets {idle['server_sockets']})")
print(f"{'idle: VmRSS before / with MiB':34s}{'':12s}{rss_idle_before:6.1f} / {rss_idle:.1f}"
      f" ({per:.1f} KiB per connection)")
print(f"{'idle: request on a kept-alive one':34s}{'':12s}{float(idle['kept_alive_ms']):9.1f} ms")
print(f"{'idle: /healthz from a new client':34s}{'':12s}{idle['new_client_status']:>6s} after "
      f"{idle['new_client_s']} s")
PY
