#!/usr/bin/python3
"""Serves the browser edition's site folder on 127.0.0.1, on port 8000 or the
next free one, until Ctrl-C. Usage: serve.py SITE_FOLDER"""
import functools
import http.server
import sys

FIRST_PORT = 8000
PORTS_TRIED = 100


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".woff2": "font/woff2",
                      ".txt": "text/plain; charset=utf-8"}

    def log_message(self, *args):
        pass


def open_server(folder):
    handler = functools.partial(Handler, directory=folder)
    for port in range(FIRST_PORT, FIRST_PORT + PORTS_TRIED):
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        except OSError:
            continue
    sys.exit("run: nessuna porta libera da %d a %d." % (FIRST_PORT, FIRST_PORT + PORTS_TRIED - 1))


def main():
    server = open_server(sys.argv[1])
    print("numeri nel browser: http://127.0.0.1:%d/  (Ctrl-C per finire)"
          % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
