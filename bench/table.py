"""The benchmark table: each heavy scenario of numeri beside the tool a user
would pick instead, measured in the same run.

Usage: table.py --bin BUILD/bin [--runs N] [--cpu N] [--python PYTHON]
                [--only SECTIONS] [--rows TEXT]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

import peers
import processes
import terminal
from processes import Command

HERE = os.path.dirname(os.path.abspath(__file__))


class Peer:
    """Another tool doing the same work; least: the smallest acceptable
    ratio of its time to ours (None: shown, not judged)."""

    def __init__(self, name, command, least=None):
        self.name = name
        self.command = command
        self.least = least


class Timed:
    """A numeri scenario timed beside its peers in the same interleaved runs.
    items: (count, unit) to show the time per item as well; runs: the most
    runs worth the wait."""

    def __init__(self, title, ours, peers=(), items=None, runs=None):
        self.title = title
        self.ours = ours
        self.peers = list(peers)
        self.items = items
        self.runs = runs


def program(bin_dir, name, keys="", args=()):
    return Command([os.path.join(bin_dir, name), *args], keys.encode())


def session_keys(answers):
    """One answer after another, "s" to go on between them and "n" at the end."""
    return "s".join(f"{answer}\n" for answer in answers) + "n"


def timed_rows(bin_dir, python, scratch):
    run = lambda name, keys, args=(): program(bin_dir, name, keys, args)
    numbers = peers.random_numbers()
    numbers_path = peers.write_numbers(scratch, numbers)
    all_periods = session_keys(f"1\n{d}" for d in range(1, peers.LARGEST_DENOMINATOR + 1))
    return [
        Timed("sviluppo 1/7, 10^8 cifre", run("sviluppo", "1\n7\n100000000\nn"),
              [Peer("Python decimal", peers.python_decimal(python, 1, 7, 10**8), 4.0),
               Peer("bc", peers.bc_fraction(1, 7, 10**8), 8.0),
               # A first C program: one 64-bit division per digit.
               Peer("C, una divisione per cifra",
                    peers.c_reference(bin_dir, "division_per_digit", 1, 7, 10**8), 3.7),
               # sviluppo's own algorithm in plain C: within 1.5× of it.
               Peer("C, lo stesso algoritmo",
                    peers.c_reference(bin_dir, "eight_chains", 1, 7, 10**8), 1 / 1.5)],
              items=(10**8, "cifra"), runs=11),
        # The command line writes the same digits, no slower than the dialogue.
        Timed("sviluppo 1 7 100000000, riga di comando", run("sviluppo", "", ("1", "7", "100000000")),
              [Peer("il dialogo", run("sviluppo", "1\n7\n100000000\nn"), 1.0)],
              items=(10**8, "cifra"), runs=11),
        Timed("sviluppo 1/7, 10^6 cifre", run("sviluppo", "1\n7\n1000000\nn"),
              [Peer("bc", peers.bc_fraction(1, 7, 10**6), 4.0)]),
        Timed(f"periodo 1/d, d = 1..{peers.LARGEST_DENOMINATOR}, una sessione",
              run("periodo", all_periods), [Peer("gp znorder + cifre", peers.gp_periods(scratch), 4.0)],
              runs=5),
        Timed("periodo 1/63949", run("periodo", "1\n63949\nn"),
              [Peer("Python, dict", peers.python_periodo(python, 1, 63949), 10.0)]),
        Timed(f"fattori, {len(numbers)} numeri casuali, una sessione",
              run("fattori", session_keys(numbers)),
              [Peer("gp factor", peers.gp_each(scratch, numbers_path, "factor"), 2.0)], runs=9),
        Timed(f"divisori, {len(numbers)} numeri casuali, una sessione",
              run("divisori", session_keys(numbers)),
              [Peer("gp divisors", peers.gp_each(scratch, numbers_path, "divisors"), 2.0)], runs=9),
        # The command-line form: the same numbers as arguments, one line each.
        Timed(f"fattori, {len(numbers)} numeri come argomenti", run("fattori", "", map(str, numbers)),
              [Peer("factor", peers.factor(*numbers)),
               Peer("gp factor", peers.gp_each(scratch, numbers_path, "factor"))], runs=9),
        Timed(f"divisori, {len(numbers)} numeri come argomenti",
              run("divisori", "", map(str, numbers)),
              [Peer("gp divisors", peers.gp_each(scratch, numbers_path, "divisors"))], runs=9),
        Timed("divisori 2095133040", run("divisori", "2095133040\nn"),
              [Peer("gp", peers.gp("print(divisors(2095133040))\n"), 1.5),
               Peer("factor", peers.factor(2095133040), 0.5)]),
        Timed("divisori 2147483647", run("divisori", "2147483647\nn"),
              [Peer("factor", peers.factor(2147483647), 0.5)]),
        # A short answer is mostly the start of the process: no slower than factor's.
        Timed("fattori 360, riga di comando", run("fattori", "", ("360",)),
              [Peer("factor", peers.factor(360), 1.0)]),
        # Within 1.3× of factor's time.
        Timed("fattori 2147483647", run("fattori", "2147483647\nn"),
              [Peer("factor", peers.factor(2147483647), 1 / 1.3)]),
        Timed("fattori 2095133040", run("fattori", "2095133040\nn"),
              [Peer("factor", peers.factor(2095133040), 0.5)]),
        Timed("treenne 113383", run("treenne", "113383\nx")),
        Timed("cubicifre 12558", run("cubicifre", "12558\nn")),
    ]


class OnTerminal:
    """Bytes a program sends to a real terminal; dialogue as terminal.terminal_bytes
    takes it; most: the most bytes allowed; most_over_least: the most bytes
    allowed over the least the screens need (terminal.content_and_colour_changes),
    which is then the comparison (neither: shown, not judged)."""

    def __init__(self, title, name, dialogue, term, most=None, most_over_least=None):
        self.title = title
        self.name = name
        self.dialogue = dialogue
        self.term = term
        self.most = most
        self.most_over_least = most_over_least


# crivello's keys: the title, each prime, the end.
SIEVE_DIALOGUE = ([("Premi un tasto", "x")] +
                  [(f"multipli di {p}", "x") for p in (2, 3, 5, 7, 11, 13, 17, 19)] +
                  [("Premi un tasto per finire", "x")])


TERMINAL = [
    OnTerminal("periodo 1/63949, tmux-256color", "periodo",
               [("Premi un tasto", "1\n63949\n"), ("Ancora?", "n")], "tmux-256color", 6000),
    OnTerminal("periodo 1/63949, xterm-256color", "periodo",
               [("Premi un tasto", "1\n63949\n"), ("Ancora?", "n")], "xterm-256color", 4000),
    OnTerminal("divisori 2095133040, tmux-256color", "divisori",
               [("Quale numero", "2095133040\n"), ("Ancora?", "n")], "tmux-256color"),
    OnTerminal("crivello, xterm-256color", "crivello", SIEVE_DIALOGUE, "xterm-256color",
               most_over_least=1.3),
    OnTerminal("crivello, tmux-256color", "crivello", SIEVE_DIALOGUE, "tmux-256color",
               most_over_least=float("inf")),
]


def memory_rows(bin_dir, python):
    run = lambda name, keys: program(bin_dir, name, keys)
    return [  # title, ours, peer name, peer
        ("sviluppo 1/7, 10^8 cifre", run("sviluppo", "1\n7\n100000000\nn"),
         "bc", peers.bc_fraction(1, 7, 10**8)),
        ("sviluppo 1/7, 10^6 cifre", run("sviluppo", "1\n7\n1000000\nn"),
         "bc", peers.bc_fraction(1, 7, 10**6)),
        ("periodo 1/63949", run("periodo", "1\n63949\nn"),
         "Python, dict", peers.python_periodo(python, 1, 63949)),
        ("fattori 2147483647", run("fattori", "2147483647\nn"), "factor", peers.factor(2147483647)),
        ("divisori 2095133040", run("divisori", "2095133040\nn"),
         "gp", peers.gp("print(divisors(2095133040))\n")),
        ("treenne 113383", run("treenne", "113383\nx"), None, None),
        ("cubicifre 12558", run("cubicifre", "12558\nn"), None, None),
        ("diffquad 92680", run("diffquad", "92680\nn"), None, None),
        ("quadcifre 15999", run("quadcifre", "15999\nn"), None, None),
        ("crivello, tutti i primi", run("crivello", "x" * 10), None, None),
        ("indovina, 7 domande", run("indovina", "x" + "n" * 8), None, None),
    ]


HOT_PATHS = {
    "screenWriteWrapScroll": "Screen: scrittura con a capo e scorrimento",
    "consoleWriteDigit": "Console: una cifra per writeNumber",
    "digitStepLoop": "digitStep: cifre di 1/63949",
    "digitStepReciprocalLoop": "digitStep con il reciproco: cifre di 1/63949",
    "digitLanesLoop": "digitStep a blocchi di catene affiancate: cifre di 1/63949",
    "trialDivision/2147483647": "divisione per tentativi: 2147483647",
    "trialDivision/2095133040": "divisione per tentativi: 2095133040",
    "readNumberFromLine": "readLine e readNumber: numeri di una riga battuta",
}


def milliseconds(seconds):
    return f"{seconds * 1000:.2f} ms"


def rate(per_second):
    for scale, prefix in ((1e9, "G"), (1e6, "M"), (1e3, "k")):
        if per_second >= scale:
            return f"{per_second / scale:.1f} {prefix}"
    return f"{per_second:.0f}"


def verdict(ratio, least=None, most=None):
    if least is not None:
        return f"≥ {least:.2g}× " + ("ok" if ratio >= least else "MANCATO")
    if most is not None:
        return f"< {most:g} " + ("ok" if ratio < most else "MANCATO")
    return ""


class Table:
    HEADINGS = ("Scenario", "numeri", "Confronto", "Suo valore", "Rapporto", "Obiettivo")

    def __init__(self):
        self.rows = []

    def section(self, title):
        self.rows.append((title,))

    def add(self, *cells):
        self.rows.append(tuple(str(cell) for cell in cells))

    def print(self):
        width = [len(h) for h in self.HEADINGS]
        for row in self.rows:
            if len(row) > 1:
                width = [max(w, len(c)) for w, c in zip(width, row)]
        line = lambda cells: "  ".join(c.ljust(w) for c, w in zip(cells, width)).rstrip()
        print(line(self.HEADINGS))
        print("  ".join("-" * w for w in width))
        for row in self.rows:
            print(f"[{row[0]}]" if len(row) == 1 else line(row))


def built(command):
    return os.access(command.argv[0], os.X_OK)


def counted(command):
    """The same run on the counting build of the program."""
    return Command([command.argv[0] + "_counted", *command.argv[1:]], command.keys, command.env)


def timings(table, rows, runs, cpu):
    table.section(f"Tempo del processo intero, mediana di {runs} esecuzioni alternate "
                  f"(o quante indicate) sul processore {cpu}; "
                  "rapporto = tempo del confronto / tempo di numeri")
    for row in rows:
        if not built(row.ours):
            table.add(row.title, "non costruito", "", "", "", "")
            continue
        row_runs = min(runs, row.runs or runs)
        title = row.title if row_runs == runs else f"{row.title} ({row_runs} esecuzioni)"
        try:
            times = processes.median_times([row.ours] + [p.command for p in row.peers],
                                           row_runs, cpu)
        except processes.ProcessFailed as failure:
            # An older build without the feature, say: the other rows still count.
            print(str(failure)[-300:], file=sys.stderr)
            table.add(title, "non riuscito", "", "", "", "")
            continue
        shown = lambda seconds: (milliseconds(seconds) if row.items is None else
                                 f"{seconds * 1e9 / row.items[0]:.2f} ns/{row.items[1]}")
        if not row.peers:
            table.add(title, shown(times[0]), "nessuno", "", "", "")
        for peer, peer_time in zip(row.peers, times[1:]):
            ratio = peer_time / times[0]
            table.add(title, shown(times[0]), peer.name, shown(peer_time), f"{ratio:.2f}×",
                      verdict(ratio, least=peer.least) if peer.least else "")


def terminal_output(table, bin_dir):
    table.section("Byte scritti sul terminale (tmux 80×25, dispositivo reale, TERM indicato); "
                  "rapporto = byte / un ridisegno completo")
    redraw = terminal.full_redraw_bytes(bin_dir)
    for row in TERMINAL:
        argv = [os.path.join(bin_dir, row.name)]
        if not built(Command(argv)):
            table.add(row.title, "non costruito", "", "", "", "")
            continue
        try:
            output = terminal.terminal_output(bin_dir, argv, row.dialogue, term=row.term)
        except terminal.TerminalFailed as failure:
            print(failure, file=sys.stderr)
            table.add(row.title, "non misurato", "", "", "", "MANCATO")
            continue
        sent = len(output)
        if row.most_over_least is not None:
            least = terminal.content_and_colour_changes(output)
            ratio = sent / least
            target = "" if row.most_over_least == float("inf") else (
                f"≤ {row.most_over_least:g}× " + ("ok" if ratio <= row.most_over_least else "MANCATO"))
            table.add(row.title, f"{sent} B", "testo e cambi di colore", f"{least} B",
                      f"{ratio:.2f}×", target)
            continue
        target = "" if row.most is None else (
            f"≤ {row.most} B " + ("ok" if sent <= row.most else "MANCATO"))
        table.add(row.title, f"{sent} B", "un ridisegno 80×25", f"{redraw} B",
                  f"{sent / redraw:.1f} ridisegni", target)


def memory(table, rows):
    table.section("Memoria residente di picco (/usr/bin/time -v); "
                  "rapporto = numeri / confronto")
    for title, ours, peer_name, peer in rows:
        if not built(ours):
            table.add(title, "non costruito", "", "", "", "")
            continue
        our_kib = processes.peak_memory_kib(ours)
        if peer is None:
            table.add(title, f"{our_kib} KiB", "nessuno", "", "", "")
            continue
        peer_kib = processes.peak_memory_kib(peer)
        table.add(title, f"{our_kib} KiB", peer_name, f"{peer_kib} KiB",
                  f"{our_kib / peer_kib:.2f}×", "")


def allocation_check(table, rows, stacks):
    table.section("Allocazioni dopo l'avvio (operator new contato, dopo la prima "
                  "lettura dei tasti)")
    for title, ours, _, _ in rows:
        command = counted(ours)
        if not built(command):
            table.add(title, "non costruito", "", "", "", "")
            continue
        counts, stack = processes.allocations(command)
        running = counts.get("running_allocations", -1)
        startup = counts.get("startup_allocations", -1)
        table.add(title, f"{running} allocazioni", "all'avvio", f"{startup}",
                  "", "0 " + ("ok" if running == 0 else "MANCATO"))
        if stack:
            stacks.append((title, stack))


def hot_paths(table, bin_dir):
    table.section("Percorsi caldi (Google Benchmark, hot_paths_bench)")
    result = subprocess.run([os.path.join(bin_dir, "hot_paths_bench"),
                             "--benchmark_format=json", "--benchmark_min_time=0.2"],
                            check=True, capture_output=True, text=True)
    for bench in json.loads(result.stdout)["benchmarks"]:
        title = HOT_PATHS.get(bench["name"], bench["name"])
        table.add(title, f"{rate(bench.get('items_per_second', 0))} {bench.get('label', '')}/s",
                  "", "", "", "")


SECTIONS = ("tempi", "terminale", "memoria", "allocazioni", "percorsi")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the bin folder of the benchmark build")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--cpu", type=int, default=max(os.sched_getaffinity(0)),
                        help="the processor every timed run is kept on")
    parser.add_argument("--python", default=sys.executable,
                        help="the interpreter that runs the Python peer")
    parser.add_argument("--only", default=",".join(SECTIONS),
                        help="the sections to measure, comma-separated: " + ",".join(SECTIONS))
    parser.add_argument("--rows", default="",
                        help="only the timed and memory rows whose title holds this text")
    args = parser.parse_args()
    bin_dir = os.path.abspath(args.bin)
    wanted = set(args.only.split(","))
    # fattori and divisori find numprimi.fil in the current folder.
    os.chdir(bin_dir)

    table = Table()
    stacks = []
    with tempfile.TemporaryDirectory() as scratch:
        chosen = lambda rows, title: [r for r in rows if args.rows in title(r)]
        if "tempi" in wanted:
            rows = chosen(timed_rows(bin_dir, args.python, scratch), lambda r: r.title)
            timings(table, rows, args.runs, args.cpu)
        if "terminale" in wanted:
            terminal_output(table, bin_dir)
        rows = chosen(memory_rows(bin_dir, args.python), lambda r: r[0])
        if "memoria" in wanted:
            memory(table, rows)
        if "allocazioni" in wanted:
            allocation_check(table, rows, stacks)
    if "percorsi" in wanted:
        hot_paths(table, bin_dir)
    table.print()
    for title, stack in stacks:
        print(f"\nPrima allocazione dopo l'avvio, {title}:\n{stack}", end="")


if __name__ == "__main__":
    main()
