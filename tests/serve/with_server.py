#!/usr/bin/env python3
"""Starts `vornaxel --serve` on a free port of 127.0.0.1 with an empty style folder, runs a
command with the server's address in place of {url}, then stops the server with SIGTERM.

Usage: with_server.py PROGRAM -- COMMAND...   exits with the command's status, or 1 when the
server did not start or did not stop cleanly.
"""

import os
import signal
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        print(__doc__, file=sys.stderr)
        return 2
    program, command = sys.argv[1], sys.argv[3:]
    with tempfile.TemporaryDirectory(prefix="with-server-") as styles:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        server = subprocess.Popen([program, "--serve", "127.0.0.1:0", "--styles", styles],
                                  stdout=subprocess.PIPE, text=True, env=env)
        try:
            line = server.stdout.readline().strip()
            if not line.startswith("vornaxel: serving on http://"):
                print(f"the server did not start: {line!r}", file=sys.stderr)
                return 1
            url = line.rsplit(" ", 1)[1].rstrip("/")
            status = subprocess.call([part.replace("{url}", url) for part in command])
        finally:
            server.send_signal(signal.SIGTERM)
            try:
                stopped = server.wait(30)
            except subprocess.TimeoutExpired:
                server.kill()
                stopped = None
        if stopped != 0:
            print(f"the server did not stop cleanly: {stopped}", file=sys.stderr)
            return 1
        return status


if __name__ == "__main__":
    sys.exit(main())
