"""Bytes a program writes to a real terminal: the program runs on the terminal
device inside tmux (80×25), behind pty_record, and the keys come from tmux."""
import os
import re
import subprocess
import tempfile
import time


class TerminalFailed(RuntimeError):
    pass


class Tmux:
    """A private tmux server with one 80×25 pane and no status line."""

    def __init__(self, columns=80, rows=25):
        self.socket = f"numeri-bench-{os.getpid()}"
        self.columns = columns
        self.rows = rows
        self.config = tempfile.NamedTemporaryFile("w", suffix=".conf")
        self.config.write("set -g status off\nset -g default-terminal tmux-256color\n")
        self.config.flush()

    def tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, "-f", self.config.name, *args],
                              check=check, capture_output=True, text=True)

    def start(self, argv, cwd, term="tmux-256color"):
        """Runs argv in the pane, telling it the terminal is term."""
        self.tmux("new-session", "-d", "-s", "bench", "-x", str(self.columns),
                  "-y", str(self.rows), "-c", cwd,
                  "env", f"TERM={term}", "LANG=C.UTF-8", *argv)

    def screen(self):
        return self.tmux("capture-pane", "-p", "-t", "bench", check=False).stdout

    def wait_for(self, text, seconds):
        deadline = time.monotonic() + seconds
        while text not in self.screen():
            if time.monotonic() > deadline:
                raise TerminalFailed(f"'{text}' non compare entro {seconds} s:\n{self.screen()}")
            time.sleep(0.05)

    def type_keys(self, keys):
        """Types keys, "\n" standing for Enter."""
        for index, piece in enumerate(keys.split("\n")):
            if index > 0:
                self.tmux("send-keys", "-t", "bench", "Enter")
            if piece:
                self.tmux("send-keys", "-t", "bench", "-l", piece)

    def close(self):
        self.tmux("kill-server", check=False)
        self.config.close()


def terminal_output(bin_dir, argv, dialogue, seconds=20, term="tmux-256color"):
    """Runs argv (a program of bin_dir) under pty_record in tmux, with TERM set
    to term; dialogue is a list of (text to wait for, keys to type then, with
    "\\n" for Enter). Returns the bytes the program wrote to its terminal."""
    with tempfile.TemporaryDirectory() as scratch:
        record = os.path.join(scratch, "sent")
        session = Tmux()
        try:
            session.start([os.path.join(bin_dir, "pty_record"), record, *argv], bin_dir, term)
            for awaited, keys in dialogue:
                session.wait_for(awaited, seconds)
                session.type_keys(keys)
            deadline = time.monotonic() + seconds
            while not os.path.exists(record):
                if time.monotonic() > deadline:
                    raise TerminalFailed(f"{argv[0]} non termina:\n{session.screen()}")
                time.sleep(0.05)
            with open(record, "rb") as sent:
                return sent.read()
        finally:
            session.close()


def terminal_bytes(bin_dir, argv, dialogue, seconds=20, term="tmux-256color"):
    """How many bytes terminal_output finds."""
    return len(terminal_output(bin_dir, argv, dialogue, seconds, term))


# One escape sequence, or a run of text.
_PIECE = re.compile(rb"\x1b(?:\[[0-9;?]*[ -/]*[@-~]|\][^\x07]*\x07|\([0-9A-Za-z]|.)|[^\x1b]+")


def content_and_colour_changes(sent):
    """The least a terminal must receive to show what sent shows: its text,
    its moves, erases and modes as they are, and for each change of the
    colours or attributes (a run of SGR sequences, and the charset reset
    ncurses joins to them) one SGR of five bytes, as ESC [ 9 3 m is."""
    least = 0
    in_change = False
    for piece in _PIECE.finditer(sent):
        bytes_ = piece.group()
        colour = bytes_.startswith(b"\x1b") and (bytes_.endswith(b"m") or bytes_ == b"\x1b(B")
        if colour:
            if not in_change:
                least += 5
        else:
            least += len(bytes_)
        in_change = colour
    return least


def full_redraw_bytes(bin_dir, frames=4):
    """What drawing the whole 80×25 screen once costs: the probe showing
    1 + frames screens, less the probe showing one, per extra screen."""
    probe = os.path.join(bin_dir, "redraw_probe")
    many = terminal_bytes(bin_dir, [probe, str(1 + frames)], [])
    one = terminal_bytes(bin_dir, [probe, "1"], [])
    return round((many - one) / frames)
