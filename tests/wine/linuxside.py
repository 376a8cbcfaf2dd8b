#!/usr/bin/env python3
"""Runs Linux programs for a Windows test under Wine, which cannot start them itself: the openssl,
gpg and python3 that make a release server of the test's own (releasefixture.h).
tests/wine/wine-run.sh starts it for the tests that ask (QUORVANE_WINE_LINUX_SIDE) and ends it
after them.

Usage: linuxside.py PORTFILE     (writes the port it listens on, on 127.0.0.1, into PORTFILE)

POST /run, JSON {"program": NAME, "arguments": [...], "input": BASE64, "background": BOOL}, answers
JSON {"status": N, "output": BASE64, "error": TEXT}. Windows paths among the arguments (C:\\...,
Z:/...) become the Linux paths of the Wine prefix's drives. A program in the background answers with
its first line of output, and runs until POST /close, JSON {"id": N}, or the end of this helper
closes its standard input. POST /trust, JSON {"certificate": PATH}: Windows in the prefix trusts the
certificate authority (PEM), as a root in the registry's store, which Wine's Schannel reads.
"""
import base64
import hashlib
import http.server
import json
import os
import re
import ssl
import subprocess
import shutil
import signal
import sys
import tempfile

prefix = os.environ["WINEPREFIX"]
wine = os.environ.get("QUORVANE_WINE", "/usr/lib/wine/wine64")
background = {}
# The drives, by short links: gpg puts its agent's socket into the key folder a test makes in its
# temporary folder, deep in the prefix, and a socket's path has a length limit.
drives = tempfile.mkdtemp(prefix="quorvane-drives.")


def linux_path(argument):
    match = re.match(r"^([A-Za-z]):[\\/]", argument)
    if not match:
        return argument
    letter = match.group(1).lower()
    drive = os.path.join(drives, letter)
    if not os.path.exists(drive):
        os.symlink(os.path.realpath(os.path.join(prefix, "dosdevices", letter + ":")), drive)
    return os.path.join(drive, argument[3:].replace("\\", "/"))


def trust(certificate):
    with open(linux_path(certificate)) as pem:
        der = ssl.PEM_cert_to_DER_cert(pem.read())
    # The store's blob: CERT_CERT_PROP_ID (0x20), flags 1, the length, then the certificate.
    blob = (0x20).to_bytes(4, "little") + (1).to_bytes(4, "little")
    blob += len(der).to_bytes(4, "little") + der
    key = "HKLM\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\"
    key += hashlib.sha1(der).hexdigest().upper()
    # Tried again: once, in a loaded machine, Wine's reg failed for a reason it did not print.
    for _ in range(3):
        done = subprocess.run([wine, "reg", "add", key, "/v", "Blob", "/t", "REG_BINARY", "/d",
                               blob.hex(), "/f"], capture_output=True)
        if done.returncode == 0:
            break
    return {"status": done.returncode,
            "error": (done.stdout + done.stderr).decode(errors="replace")}


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def answer(self, reply):
        body = json.dumps(reply).encode()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        request = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
        if self.path == "/trust":
            return self.answer(trust(request["certificate"]))
        if self.path == "/close":
            process = background.pop(request["id"], None)
            if process:
                process.stdin.close()
                process.wait(10)
            return self.answer({"status": 0})
        command = [request["program"]] + [linux_path(a) for a in request.get("arguments", [])]
        data = base64.b64decode(request.get("input", ""))
        try:
            if request.get("background"):
                process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                background[process.pid] = process
                line = process.stdout.readline()
                return self.answer({"status": 0, "id": process.pid,
                                    "output": base64.b64encode(line).decode()})
            done = subprocess.run(command, input=data, capture_output=True, timeout=120)
            self.answer({"status": done.returncode, "output": base64.b64encode(done.stdout).decode(),
                         "error": done.stderr.decode(errors="replace")})
        except (OSError, subprocess.SubprocessError) as error:
            self.answer({"status": -1, "output": "", "error": str(error)})


# Ended by tests/wine/wine-run.sh: what it started ends too, and the links go.
signal.signal(signal.SIGTERM, lambda *ignored: sys.exit(0))
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[1] + ".part", "w") as port:
    port.write(str(server.server_address[1]))
os.rename(sys.argv[1] + ".part", sys.argv[1])
try:
    server.serve_forever()
finally:
    for process in background.values():
        process.stdin.close()
        process.wait(10)
    shutil.rmtree(drives)
