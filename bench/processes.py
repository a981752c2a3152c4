"""Whole-process measurements: wall time, peak resident memory, allocations.

Every process runs headless: its keys in a file on standard input, standard
output to /dev/null, standard error kept for the message when it fails.
"""
import os
import re
import statistics
import tempfile
import time


class ProcessFailed(RuntimeError):
    pass


class Command:
    """A program with its arguments and the bytes piped into it."""

    def __init__(self, argv, keys=b"", env=None):
        self.argv = list(argv)
        self.keys = keys
        self.env = env

    def __str__(self):
        return " ".join(self.argv)


def _keys_file(keys):
    """A file that holds keys and then ends: a session of thousands of answers
    does not fit in a pipe written beforehand."""
    held = tempfile.TemporaryFile()
    held.write(keys)
    held.seek(0)
    return held


def _spawn_and_wait(argv, keys, env):
    """Runs argv once; returns (seconds, wait status, stderr text)."""
    with _keys_file(keys) as keys_in, open(os.devnull, "wb") as out, \
            tempfile.TemporaryFile() as err:
        actions = [
            (os.POSIX_SPAWN_DUP2, keys_in.fileno(), 0),
            (os.POSIX_SPAWN_DUP2, out.fileno(), 1),
            (os.POSIX_SPAWN_DUP2, err.fileno(), 2),
        ]
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, env or os.environ, file_actions=actions)
        _, status, _ = os.wait4(pid, 0)
        seconds = time.perf_counter() - start
        err.seek(0)
        return seconds, status, err.read().decode("utf-8", "replace")


def run_once(command):
    seconds, status, errors = _spawn_and_wait(command.argv, command.keys, command.env)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise ProcessFailed(f"{command}: stato {code}\n{errors.strip()}")
    return seconds


def median_times(commands, runs, cpu):
    """Median wall time of each command, every run on the same processor:
    a process moved to another one on the way runs up to half again slower
    on a virtual machine. The commands take turns, so that a noisy moment of
    the machine weighs on all of them alike."""
    allowed = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {cpu})
    try:
        for command in commands:
            run_once(command)  # warm the page cache
        samples = [[] for _ in commands]
        for _ in range(runs):
            for command, times in zip(commands, samples):
                times.append(run_once(command))
    finally:
        os.sched_setaffinity(0, allowed)
    return [statistics.median(times) for times in samples]


def peak_memory_kib(command):
    """Peak resident set size, as /usr/bin/time -v reports it."""
    with tempfile.NamedTemporaryFile("r") as report:
        timed = Command(["/usr/bin/time", "-v", "-o", report.name] + command.argv,
                        command.keys, command.env)
        run_once(timed)
        found = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report.read())
        if not found:
            raise ProcessFailed(f"{command}: /usr/bin/time non riporta la memoria")
        return int(found.group(1))


def allocations(command):
    """Counts of a counting build: {'startup_allocations': .., 'running_allocations': ..,
    ...} and the call stack of the first allocation after start-up, if any."""
    with tempfile.NamedTemporaryFile("r") as report:
        env = dict(command.env or os.environ, NUMERI_ALLOC_REPORT=report.name)
        run_once(Command(command.argv, command.keys, env))
        text = report.read()
    counts = {key: int(value) for key, value in re.findall(r"^(\w+) (\d+)$", text, re.M)}
    _, _, stack = text.partition("first running allocation:\n")
    return counts, stack
