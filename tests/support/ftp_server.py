#!/usr/bin/python3
"""A real FTP server on 127.0.0.1 for the quote service's tests and benchmark.

Usage: ftp_server.py ROOT USER:PASSWORD[:PERMISSIONS] ...
Each user's home is ROOT. Binds a free port and prints "PORT <n>" once it listens; runs until
killed. Permissions default to pyftpdlib's full set.
"""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root = sys.argv[1]
    authorizer = DummyAuthorizer()
    for login in sys.argv[2:]:
        parts = login.split(":")
        authorizer.add_user(parts[0], parts[1], root, perm=parts[2] if len(parts) > 2 else "elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.banner = "Test FTP server ready."
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.disable(logging.CRITICAL)
    main()
