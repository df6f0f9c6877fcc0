#!/usr/bin/python3
"""A web server on 127.0.0.1 that records each POST for the quote service's tests.

Usage: http_recorder.py RECORD_FILE
Prints "PORT <n>" once it listens. Each POST appends one JSON line to RECORD_FILE with the
path, the headers in their order and the body; the answer is a small page.
"""
import json
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer


class Recorder(BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("latin-1")
        record = {"path": self.path, "headers": [[k, v] for k, v in self.headers.items()], "body": body}
        with open(sys.argv[1], "a", encoding="utf-8") as out:
            out.write(json.dumps(record) + "\n")
        # A script folder named "missing" stands for a web script that is not there.
        missing = self.path.startswith("/missing/")
        page = b"<html><body>Not found</body></html>" if missing else b"<html><body>Thank you</body></html>"
        self.send_response(404 if missing else 200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def log_message(self, *args):
        pass


def main():
    server = HTTPServer(("127.0.0.1", 0), Recorder)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
