#!/usr/bin/python3
"""Serves the browser edition's site folder on port 8000 or the next free one,
until Ctrl-C: on 127.0.0.1, or with --rete on every interface, printing the
addresses that the room's computers and tablets open (with a QR code drawn by
qrencode, when it is installed). Usage: serve.py [--rete] SITE_FOLDER"""
import argparse
import fcntl
import functools
import http.server
import shutil
import socket
import struct
import subprocess
import sys

FIRST_PORT = 8000
PORTS_TRIED = 100
SIOCGIFADDR = 0x8915  # Linux: an interface's IPv4 address


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".woff2": "font/woff2",
                      ".webmanifest": "application/manifest+json",
                      ".txt": "text/plain; charset=utf-8"}

    def log_message(self, *args):
        pass


def open_server(folder, host):
    handler = functools.partial(Handler, directory=folder)
    for port in range(FIRST_PORT, FIRST_PORT + PORTS_TRIED):
        try:
            return http.server.ThreadingHTTPServer((host, port), handler)
        except OSError:
            continue
    sys.exit("run: nessuna porta libera da %d a %d." % (FIRST_PORT, FIRST_PORT + PORTS_TRIED - 1))


def room_addresses():
    """This machine's IPv4 addresses on its interfaces, loopback left out."""
    addresses = []
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        for _, name in socket.if_nameindex():
            try:
                answer = fcntl.ioctl(probe.fileno(), SIOCGIFADDR, struct.pack("256s", name.encode()[:15]))
            except OSError:
                continue  # no IPv4 address
            address = socket.inet_ntoa(answer[20:24])
            if not address.startswith("127."):
                addresses.append(address)
    return addresses


def print_room(port):
    addresses = room_addresses()
    if not addresses:
        print("Questo computer non è in rete: numeri è solo su http://127.0.0.1:%d/" % port)
        return
    print("numeri nel browser, per i computer e i tablet della rete:")
    for address in addresses:
        print("  http://%s:%d/" % (address, port))
    qrencode = shutil.which("qrencode")
    if qrencode:
        print(flush=True)
        subprocess.run([qrencode, "-t", "UTF8", "-m", "2", "http://%s:%d/" % (addresses[0], port)],
                       check=False)
    print("Su questo computer: http://127.0.0.1:%d/  (Ctrl-C per finire)" % port, flush=True)


def main():
    parser = argparse.ArgumentParser(prog="serve.py")
    parser.add_argument("--rete", action="store_true", help="su tutte le interfacce di rete")
    parser.add_argument("folder")
    args = parser.parse_args()
    server = open_server(args.folder, "0.0.0.0" if args.rete else "127.0.0.1")
    port = server.server_address[1]
    if args.rete:
        print_room(port)
    else:
        print("numeri nel browser: http://127.0.0.1:%d/  (Ctrl-C per finire)" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
