"""The README's ./run web from a fresh clone of the project: it builds the
browser edition through its preset, serves it, and the page comes from the
address it prints; ./run web --rete serves on every interface. Only the
loopback address is ever fetched.

The project is in the SOURCE environment variable (ctest sets it). The
clone builds the whole browser edition afresh: a few minutes."""
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import urllib.request

SOURCE = pathlib.Path(os.environ.get("SOURCE", "../..")).resolve()
BUILD_SECONDS = 1200
ADDRESS = re.compile(r"http://127\.0\.0\.1:(\d+)/")


def listening_on_every_interface(port):
    """Whether a socket listens on 0.0.0.0:port (/proc/net/tcp, in hex)."""
    wanted = "00000000:%04X" % port
    with open("/proc/net/tcp") as table:
        return any(line.split()[1] == wanted and line.split()[3] == "0A" for line in table.readlines()[1:])


class RunWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="numeri-clone-"))
        cls.addClassCleanup(shutil.rmtree, cls.folder, ignore_errors=True)
        cls.clone = cls.folder / "numeri"
        subprocess.run(["git", "clone", "--quiet", "--no-hardlinks", str(SOURCE), str(cls.clone)], check=True)

    def serve(self, *arguments, seconds):
        """Starts ./run web ARGUMENTS in the clone, as a user's shell would
        (none of the build's environment), and returns it with what it printed
        up to the loopback address and the port."""
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("NODE", "EM_", "EMSDK", "CMAKE"))}
        server = subprocess.Popen(["./run", "web", *arguments], cwd=self.clone, env=environment,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                  start_new_session=True)
        self.addCleanup(self.stop, server)
        printed = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            line = server.stdout.readline()
            if line == "":
                self.fail("./run web %s ended:\n%s" % (" ".join(arguments), "".join(printed[-40:])))
            printed.append(line)
            found = ADDRESS.search(line)
            if found:
                return server, "".join(printed), int(found.group(1))
        self.fail("no address within %d s:\n%s" % (seconds, "".join(printed[-40:])))

    @staticmethod
    def stop(server):
        if server.poll() is None:
            os.killpg(server.pid, signal.SIGINT)
            try:
                server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(server.pid, signal.SIGKILL)
                server.wait()
        server.stdout.close()

    def fetch(self, port, path):
        with urllib.request.urlopen("http://127.0.0.1:%d/%s" % (port, path), timeout=10) as answer:
            return answer.read().decode("utf-8")

    def test_1_run_web_builds_a_fresh_clone_and_serves_the_page(self):
        server, printed, port = self.serve(seconds=BUILD_SECONDS)
        self.assertIn("numeri nel browser: http://127.0.0.1:%d/" % port, printed)
        self.assertIn('<script src="pagina.js"></script>', self.fetch(port, ""))
        self.assertIn("numeriPage", self.fetch(port, "pagina.js"))
        self.assertFalse(listening_on_every_interface(port))
        self.stop(server)
        self.assertEqual(server.returncode, 0)

    def test_2_with_rete_it_serves_every_interface_and_prints_the_addresses(self):
        server, printed, port = self.serve("--rete", seconds=BUILD_SECONDS)
        self.assertTrue(listening_on_every_interface(port), printed)
        self.assertIn("<title>", self.fetch(port, "index.html"))
        self.assertRegex(printed, r"http://\d+\.\d+\.\d+\.\d+:%d/|non è in rete" % port)
        if shutil.which("qrencode") and "non è in rete" not in printed:
            self.assertIn("█", printed, "the QR code")


if __name__ == "__main__":
    unittest.main()
