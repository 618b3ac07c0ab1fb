#!/usr/bin/env python3
"""A web server on 127.0.0.1 that answers every request the same rough way,
for tools/http_measure.sh. Writes its port to PORTFILE, then serves until
killed.

  rough_server.py PORTFILE headers N SECONDS   N header lines spread over SECONDS (0: at once), then a page
  rough_server.py PORTFILE headers-endless     header lines without end, at full speed
  rough_server.py PORTFILE page MB             a plain page of MB megabytes, the marker at its start
  rough_server.py PORTFILE gzip-page MB        the same page, gzip-packed
  rough_server.py PORTFILE gzip-bomb GB        gzip that unpacks to GB gigabytes of blanks (no length)
  rough_server.py PORTFILE gzip-endless        a gzip stream of blanks without end
"""
import socket
import sys
import threading
import time
import zlib

MARKER = b'FRB.exe Version 2.0.135 '
HEAD = b'HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n'


def packed_parts(start):
    """gzip of start, and one MiB of blanks packed to follow it. After a full
    flush the packer starts afresh, so the packed MiB may be repeated."""
    c = zlib.compressobj(9, zlib.DEFLATED, 31)
    head = c.compress(start) + c.flush(zlib.Z_FULL_FLUSH)
    block = c.compress(b' ' * (1 << 20)) + c.flush(zlib.Z_FULL_FLUSH)
    return head, block


def gzip_blanks(start, mib):
    """A whole gzip stream: start, then mib MiB of blanks, then its end."""
    head, block = packed_parts(start)
    blanks = b' ' * (1 << 20)
    crc = zlib.crc32(start)
    for _ in range(mib):
        crc = zlib.crc32(blanks, crc)
    size = (len(start) + mib * (1 << 20)) & 0xffffffff
    # An empty last block ends the deflate data; the checksum and size follow.
    return head + block * mib + b'\x03\x00' + crc.to_bytes(4, 'little') + size.to_bytes(4, 'little')


def serve(conn, mode, args, payload):
    data = b''
    while b'\r\n\r\n' not in data:
        d = conn.recv(4096)
        if not d:
            return
        data += d
    try:
        if mode == 'headers':
            n, secs = int(args[0]), float(args[1])
            conn.sendall(HEAD)
            batch = max(1, min(1000, n // 100))
            for i in range(0, n, batch):
                conn.sendall(b''.join(b'X-Line-%d: abcdefghij\r\n' % j for j in range(i, min(n, i + batch))))
                if secs:
                    time.sleep(secs * batch / n)
            conn.sendall(b'Content-Length: %d\r\n\r\n' % len(MARKER) + MARKER)
        elif mode == 'headers-endless':
            conn.sendall(HEAD)
            lines = b''.join(b'X-Line-%d: abcdefghij\r\n' % j for j in range(1000))
            while True:
                conn.sendall(lines)
        elif mode in ('page', 'gzip-page'):
            enc = b'Content-Encoding: gzip\r\n' if mode == 'gzip-page' else b''
            conn.sendall(HEAD + enc + b'Content-Length: %d\r\n\r\n' % len(payload) + payload)
        elif mode == 'gzip-bomb':
            conn.sendall(HEAD + b'Content-Encoding: gzip\r\n\r\n' + payload)
        elif mode == 'gzip-endless':
            head, block = packed_parts(MARKER)
            conn.sendall(HEAD + b'Content-Encoding: gzip\r\n\r\n' + head)
            many = block * 64
            while True:
                conn.sendall(many)
    except (BrokenPipeError, ConnectionResetError):
        pass
    conn.close()


def main():
    portfile, mode, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    payload = b''
    if mode == 'page':
        payload = MARKER + b' ' * int(float(args[0]) * 1_000_000)
    elif mode == 'gzip-page':
        payload = zlib.compress(MARKER + b' ' * int(float(args[0]) * 1_000_000), 9, 31)
    elif mode == 'gzip-bomb':
        payload = gzip_blanks(MARKER, int(float(args[0]) * 1024))
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(('127.0.0.1', 0))
    s.listen(4)
    with open(portfile, 'w') as f:
        f.write(str(s.getsockname()[1]))
    while True:
        conn, _ = s.accept()
        threading.Thread(target=serve, args=(conn, mode, args, payload), daemon=True).start()


main()
