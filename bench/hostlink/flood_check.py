#!/usr/bin/env python3
"""Floods the running program's host link and prints how its resident memory changed.

    bench/hostlink/flood_check.py [--port 58099] [--channel 4] [--megabytes 100] [--cycles 50]

First runs the given number of connect-check-close cycles (control command 4,
answered with 4) and prints how many were answered and the slowest one; then
connects once more and sends the given amount of complete messages, one
datagram each, on a channel that no client reads, and prints the program's
resident memory before and after. The figures are printed, never asserted.
"""
import argparse
import socket
import struct
import subprocess
import time

HEADER = struct.Struct("<BBBI")
MAX_PAYLOAD = 1893 - HEADER.size


def datagram(channel, payload):
    return HEADER.pack(channel, 0, 1, len(payload)) + payload


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def listening_pid(port):
    out = subprocess.run(["ss", "-Hltnp", f"sport = :{port}"], capture_output=True, text=True).stdout
    marker = "pid="
    start = out.find(marker)
    return int(out[start + len(marker):].split(",")[0]) if start >= 0 else None


def check_cycle(port):
    with socket.create_connection(("127.0.0.1", port), timeout=5) as host:
        host.sendall(datagram(0, struct.pack("<i", 4)))
        answer = b""
        while len(answer) < HEADER.size + 4:
            chunk = host.recv(64)
            if not chunk:
                return False
            answer += chunk
        return answer[HEADER.size:HEADER.size + 4] == struct.pack("<i", 4)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=58099)
    parser.add_argument("--channel", type=int, default=4)
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--cycles", type=int, default=50)
    args = parser.parse_args()

    answered = 0
    slowest = 0.0
    start = time.monotonic()
    for _ in range(args.cycles):
        begin = time.monotonic()
        answered += 1 if check_cycle(args.port) else 0
        slowest = max(slowest, time.monotonic() - begin)
    print(f"{answered} of {args.cycles} connect-check-close cycles answered in "
          f"{time.monotonic() - start:.3f} s, slowest {slowest * 1000:.1f} ms")

    pid = listening_pid(args.port)
    with socket.create_connection(("127.0.0.1", args.port)) as host:
        before = resident_kib(pid) if pid else 0
        chunk = datagram(args.channel, b"x" * MAX_PAYLOAD) * 512
        sent = 0
        while sent < args.megabytes * 1024 * 1024:
            host.sendall(chunk)
            sent += len(chunk)
        time.sleep(1)
        after = resident_kib(pid) if pid else 0
    print(f"{sent // (1024 * 1024)} MB on channel {args.channel}: resident {before} KiB before, {after} KiB after")


if __name__ == "__main__":
    main()
