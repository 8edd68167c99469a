#!/usr/bin/env python3
"""A small HTTP proxy for download tests, on 127.0.0.1 only, set up as common proxies are.

A request in absolute form ("GET http://host:port/path HTTP/1.1") is passed on to that host
with the path alone and the answer relayed back as it comes. Host names under .test (a name
kept for tests, never on the web) are this machine to the proxy alone: a site named so is
reached through the proxy or not at all. Qt never sends loopback addresses to a proxy, so that
is how a test makes sure the proxy carried a request; CONNECT is refused with 403 for
any port but 443 (as Squid's suggested configuration does), and tunnelled for 443. Appends
each request line it gets to the log file before answering, one a line, so a test can see
what was asked of the proxy and how.

Exits when the program that started it is gone. Prints the port on the first line of stdout
once it listens.

Usage: http_proxy.py LOG_FILE
"""

import os
import socket
import socketserver
import sys
import threading
import time
import urllib.parse


def _read_head(connection):
    """The bytes up to and including the blank line that ends a request head."""
    head = b""
    while b"\r\n\r\n" not in head:
        data = connection.recv(4096)
        if not data:
            return None
        head += data
        if len(head) > 65536:
            return None
    return head


def _resolve(host):
    return "127.0.0.1" if host.endswith(".test") else host


def _pipe(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    finally:
        for end in (source, target):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        client = self.request
        while True:
            head = _read_head(client)
            if head is None:
                return
            head, _, rest = head.partition(b"\r\n\r\n")
            lines = head.split(b"\r\n")
            request_line = lines[0].decode("latin-1")
            with open(self.server.log_file, "a", encoding="utf-8") as log:
                log.write(request_line + "\n")
            method, target, _version = request_line.split(" ", 2)
            if method == "CONNECT":
                self._connect(client, target)
                return
            if not self._forward(client, method, target, lines[1:], rest):
                return

    def _connect(self, client, target):
        host, _, port = target.rpartition(":")
        if port != "443":
            client.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n"
                           b"Connection: close\r\n\r\n")
            return
        upstream = socket.create_connection((_resolve(host.strip("[]")), int(port)), timeout=10)
        client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        threading.Thread(target=_pipe, args=(upstream, client), daemon=True).start()
        _pipe(client, upstream)

    def _forward(self, client, method, target, header_lines, rest):
        """Passes one request on and relays its answer; False when the client must go."""
        address = urllib.parse.urlsplit(target)
        if address.scheme != "http" or not address.hostname:
            client.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n"
                           b"Connection: close\r\n\r\n")
            return False
        path = address.path or "/"
        if address.query:
            path += "?" + address.query
        kept = [line for line in header_lines
                if not line.lower().startswith((b"proxy-connection:", b"connection:"))]
        request = (f"{method} {path} HTTP/1.1\r\n".encode("latin-1") +
                   b"\r\n".join(kept) + b"\r\nConnection: close\r\n\r\n" + rest)
        try:
            upstream = socket.create_connection((_resolve(address.hostname), address.port or 80),
                                                timeout=30)
        except OSError:
            client.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n"
                           b"Connection: close\r\n\r\n")
            return False
        upstream.sendall(request)
        # The site closes after its answer, and so does the proxy: the client opens a new
        # connection for its next request.
        _pipe(upstream, client)
        return False


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    server = Server(("127.0.0.1", 0), Handler)
    server.log_file = sys.argv[1]
    print(server.server_address[1], flush=True)
    threading.Thread(target=_exit_with_parent, args=(os.getppid(),), daemon=True).start()
    server.serve_forever()


def _exit_with_parent(parent):
    while os.getppid() == parent:
        time.sleep(0.2)
    os._exit(0)


if __name__ == "__main__":
    main()
