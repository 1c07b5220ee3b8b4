"""An RFC 3161 time-stamp server on the loopback interface for one test: a
certificate of its own made in a work folder, `openssl ts -reply` answering
each request, behind an HTTP responder on 127.0.0.1 at a port the system
picks. It serves while the `with` block runs and is stopped at its end; each
answer is bounded in time."""
import http.server
import os
import subprocess
import tempfile
import threading

REPLY_SECONDS = 30

CONFIG = """[ tsa ]
default_tsa = loopback
[ loopback ]
serial = {serial}
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha1, sha256
accuracy = secs:1
ordering = no
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


class LoopbackTimeStamps:
    def __init__(self, work: str):
        self.folder = os.path.join(work, "timestamps")
        os.makedirs(self.folder)
        self.key = os.path.join(self.folder, "tsa-key.pem")
        self.certificate = os.path.join(self.folder, "tsa.pem")
        self.config = os.path.join(self.folder, "tsa.cnf")
        self.requests = 0
        subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048",
                        "-out", self.key], check=True, stderr=subprocess.DEVNULL, timeout=60)
        subprocess.run(["openssl", "req", "-x509", "-new", "-key", self.key, "-days", "3650",
                        "-subj", "/O=loopback/CN=loopback time stamps",
                        "-addext", "basicConstraints=critical,CA:FALSE",
                        "-addext", "keyUsage=critical,digitalSignature",
                        "-addext", "extendedKeyUsage=critical,timeStamping",
                        "-out", self.certificate], check=True, timeout=60)
        with open(os.path.join(self.folder, "serial"), "w") as f:
            f.write("01\n")
        with open(self.config, "w") as f:
            f.write(CONFIG.format(serial=os.path.join(self.folder, "serial")))
        self.server = None
        self.thread = None

    def reply(self, query: bytes) -> bytes:
        self.requests += 1
        with tempfile.TemporaryDirectory(dir=self.folder) as work:
            request, answer = os.path.join(work, "request"), os.path.join(work, "answer")
            with open(request, "wb") as f:
                f.write(query)
            made = subprocess.run(["openssl", "ts", "-reply", "-config", self.config,
                                   "-queryfile", request, "-inkey", self.key,
                                   "-signer", self.certificate, "-out", answer],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  timeout=REPLY_SECONDS)
            if made.returncode != 0:
                return b""
            with open(answer, "rb") as f:
                return f.read()

    def __enter__(self):
        stamps = self

        class Handler(http.server.BaseHTTPRequestHandler):
            timeout = REPLY_SECONDS

            def do_POST(self):
                length = int(self.headers.get("Content-Length", "0"))
                answer = stamps.reply(self.rfile.read(length))
                self.send_response(200 if answer else 500)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(answer)))
                self.end_headers()
                self.wfile.write(answer)

            def log_message(self, *args):
                pass

        self.server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        return self

    @property
    def url(self) -> str:
        return f"http://127.0.0.1:{self.server.server_address[1]}/"

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join(timeout=REPLY_SECONDS)
        return False
