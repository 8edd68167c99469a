#!/usr/bin/env python3
"""A small web site for download tests, on 127.0.0.1 only.

Serves the files of a folder and, under /_/, answers that misbehave on purpose:
  /_/status/CODE         that status with a short body
  /_/redirect?to=URL     302 to URL (any scheme, so refused redirects can be tried)
  /_/stall               reads the request, then sends nothing for a long time
  /_/cut/LENGTH          promises LENGTH bytes, sends half of them, then drops the connection
  /_/declare/LENGTH      promises LENGTH bytes, sends 100, then stalls
  /_/stream/LENGTH       sends LENGTH bytes without a Content-Length, then stalls
  /_/hops/N?end=URL      a chain of N redirects through /_/hops/N-1 ... that ends with 302 to URL
  /_/chunked/NAME        the file NAME, chunked (1000-byte chunks, an extension, a trailer)
  /_/endless-chunks      a chunked body of 64 KiB chunks without end
  /_/endless-byte-chunks a chunked body of 1-byte chunks without end
  /_/endless-headers     a status line, then header lines without end
  /_/continue-flood      100 Continue answers without end
  /_/bad-chunk-size/TEXT one chunk, then TEXT as the next chunk-size line, more data and a last
                         chunk
  /_/no-last-chunk       chunks, then the connection closes without the last one
  /_/partial             206 Partial Content with a Content-Range
  /_/gzip                a gzip-encoded body
  /_/two-lengths         two different Content-Length headers

Exits when the program that started it is gone, so a test that dies takes its site with it.
Prints the port on the first line of stdout once it listens. Appends every requested path
to the log file, one a line, before answering, so a test can see what was asked for, and
"closed PATH" when a client goes away from an answer sent without end.

Usage: http_server.py ROOT_FOLDER LOG_FILE [PORT] [--tls CERT_FILE KEY_FILE]
With --tls it speaks https with that certificate.
"""

import gzip
import http.server
import os
import socket
import ssl
import sys
import threading
import time
import urllib.parse

STALL_SECONDS = 120


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as downloads over their cap do

    def _send(self, code, body, headers=()):
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        try:
            self._answer()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as downloads over their cap do

    def _answer(self):
        with open(self.server.log_file, "a", encoding="utf-8") as log:
            log.write(self.path + "\n")
        parsed = urllib.parse.urlsplit(self.path)
        parts = parsed.path.strip("/").split("/")
        if parts[0] == "_":
            self._special(parts[1:], urllib.parse.parse_qs(parsed.query))
            return
        relative = urllib.parse.unquote(parsed.path).lstrip("/")
        local = os.path.realpath(os.path.join(self.server.root, relative))
        if not local.startswith(self.server.root + os.sep) or not os.path.isfile(local):
            self._send(404, b"not found")
            return
        with open(local, "rb") as f:
            self._send(200, f.read())

    def _special(self, parts, query):
        kind = parts[0] if parts else ""
        if kind == "status":
            code = int(parts[1])
            self._send(code, b"" if code in (204, 304) else ("status %d" % code).encode())
        elif kind == "redirect":
            self._send(302, b"moved", [("Location", query["to"][0])])
        elif kind == "stall":
            time.sleep(STALL_SECONDS)
        elif kind == "cut":
            length = int(parts[1])
            self.send_response(200)
            self.send_header("Content-Length", str(length))
            self.end_headers()
            self.wfile.write(b"x" * (length // 2))
            self.wfile.flush()
            self.connection.shutdown(socket.SHUT_RDWR)
            self.close_connection = True
        elif kind == "declare":
            self.send_response(200)
            self.send_header("Content-Length", parts[1])
            self.end_headers()
            self.wfile.write(b"x" * 100)
            self.wfile.flush()
            time.sleep(STALL_SECONDS)
        elif kind == "stream":
            length = int(parts[1])
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            chunk = b"x" * 65536
            while length > 0:
                self.wfile.write(chunk[:length])
                length -= len(chunk)
            self.wfile.flush()
            time.sleep(STALL_SECONDS)
        elif kind == "hops":
            left = int(parts[1])
            end = query["end"][0]
            if left <= 1:
                target = end
            else:
                target = "/_/hops/%d?end=%s" % (left - 1, urllib.parse.quote(end, safe=""))
            self._send(302, b"moved", [("Location", target)])
        elif kind == "chunked":
            local = os.path.join(self.server.root, parts[1])
            with open(local, "rb") as f:
                body = f.read()
            pieces = [body[i:i + 1000] for i in range(0, len(body), 1000)]
            out = b"".join(b"%x%s\r\n%s\r\n" % (len(p), b";note=1" if i == 0 else b"", p)
                           for i, p in enumerate(pieces))
            self._raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + out +
                      b"0\r\nX-Trailer: yes\r\n\r\n")
        elif kind == "endless-chunks":
            self._raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            self._forever(b"10000\r\n" + b"x" * 65536 + b"\r\n")
        elif kind == "endless-byte-chunks":
            self._raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            self._forever(b"1\r\nx\r\n" * 4096)
        elif kind == "endless-headers":
            self._raw(b"HTTP/1.1 200 OK\r\n")
            self._forever(b"X-Filler: " + b"f" * 50 + b"\r\n")
        elif kind == "continue-flood":
            self._forever(b"HTTP/1.1 100 Continue\r\n\r\n" * 100)
        elif kind == "bad-chunk-size":
            text = urllib.parse.unquote(parts[1]).encode("latin-1")
            self._raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      b"6\r\nGIF89a\r\n" + text + b"\r\nmore data\r\n0\r\n\r\n")
        elif kind == "no-last-chunk":
            self._raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      b"6\r\nGIF89a\r\n4\r\nbody\r\n")
            self.connection.shutdown(socket.SHUT_RDWR)
        elif kind == "partial":
            self._send(206, b"GIF89a part", [("Content-Range", "bytes 0-10/5000")])
        elif kind == "gzip":
            self._send(200, gzip.compress(b"GIF89a packed body"), [("Content-Encoding", "gzip")])
        elif kind == "two-lengths":
            self._raw(b"HTTP/1.1 200 OK\r\nContent-Length: 6\r\nContent-Length: 16\r\n\r\n"
                      b"GIF89a and more!")
        else:
            self._send(404, b"no such behaviour")

    def _raw(self, data):
        """Sends bytes as they are, framing and all; the connection closes after them."""
        self.close_connection = True
        self.wfile.write(data)
        self.wfile.flush()

    def _forever(self, data):
        """Sends `data` again and again until the client goes away, then logs "closed PATH"."""
        self.close_connection = True
        try:
            while True:
                self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            with open(self.server.log_file, "a", encoding="utf-8") as log:
                log.write("closed " + self.path + "\n")
            raise


def main():
    args = sys.argv[1:]
    tls = None
    if "--tls" in args:
        at = args.index("--tls")
        tls = args[at + 1:at + 3]
        del args[at:at + 3]
    root, log_file = args[0], args[1]
    port = int(args[2]) if len(args) > 2 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    if tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(tls[0], tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.daemon_threads = True
    server.root = os.path.realpath(root)
    server.log_file = log_file
    print(server.server_address[1], flush=True)
    threading.Thread(target=_exit_with_parent, args=(os.getppid(),), daemon=True).start()
    server.serve_forever()


def _exit_with_parent(parent):
    while os.getppid() == parent:
        time.sleep(0.2)
    os._exit(0)


if __name__ == "__main__":
    main()
