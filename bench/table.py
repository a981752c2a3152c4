"""The benchmark table: each heavy scenario of numeri beside the tool a user
would pick instead, measured in the same run.

Usage: table.py --bin BUILD/bin [--runs N] [--cpu N] [--python PYTHON]
"""
import argparse
import json
import os
import subprocess
import sys

import processes
import terminal
from processes import Command

HERE = os.path.dirname(os.path.abspath(__file__))


class Scenario:
    def __init__(self, title, program, keys, peer=None, peer_name=None):
        self.title = title
        self.program = program
        self.keys = keys.encode()
        self.peer = peer
        self.peer_name = peer_name


# The scenario named after a program is its heaviest run, the one measured
# for peak memory and allocations.
def scenarios(python):
    factor = lambda n: Command(["factor", str(n)])
    return {
        "sviluppo": Scenario("sviluppo 1/7, 1 000 000 cifre", "sviluppo", "1\n7\n1000000\nn",
                             Command(["bc"], b"scale=1000000; 1/7\n"), "bc"),
        "periodo": Scenario("periodo 1/63949", "periodo", "1\n63949\nn",
                            Command([python, os.path.join(HERE, "periodo.py")], b"1\n63949\n"),
                            "Python, dict"),
        "fattori": Scenario("fattori 2147483647", "fattori", "2147483647\nn",
                            factor(2147483647), "factor"),
        "fattori_big": Scenario("fattori 2095133040", "fattori", "2095133040\nn",
                                factor(2095133040), "factor"),
        "divisori_prime": Scenario("divisori 2147483647", "divisori", "2147483647\nn",
                                   factor(2147483647), "factor"),
        "divisori": Scenario("divisori 2095133040", "divisori", "2095133040\nn",
                             factor(2095133040), "factor"),
        "treenne": Scenario("treenne 113383", "treenne", "113383\nx"),
        "cubicifre": Scenario("cubicifre 999999999", "cubicifre", "999999999\nn"),
        "diffquad": Scenario("diffquad 92680", "diffquad", "92680\nn"),
        "quadcifre": Scenario("quadcifre 15999", "quadcifre", "15999\nn"),
        "crivello": Scenario("crivello, tutti i primi", "crivello", "x" * 10),
        "indovina": Scenario("indovina, 7 domande", "indovina", "x" + "n" * 8),
    }


TIMED = [  # scenario, the least peer time / our time
    ("sviluppo", 2.0), ("periodo", 10.0), ("fattori", 0.5), ("fattori_big", 0.5),
    ("divisori_prime", 0.5), ("divisori", 0.5), ("treenne", None), ("cubicifre", None),
]
TERMINAL = [  # scenario, dialogue in tmux, the most full redraws
    ("periodo", [("Premi un tasto", "1\n63949\n"), ("Ancora?", "n")], 20),
    ("divisori", [("Quale numero", "2095133040\n"), ("Ancora?", "n")], None),
]
HOT_PATHS = {
    "screenWriteWrapScroll": "Screen: scrittura con a capo e scorrimento",
    "consoleWriteDigit": "Console: una cifra per writeNumber",
    "digitStepLoop": "digitStep: cifre di 1/63949",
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
        return f"≥ {least:g}× " + ("ok" if ratio >= least else "MANCATO")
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


def program_command(bin_dir, scenario, suffix=""):
    return Command([os.path.join(bin_dir, scenario.program + suffix)], scenario.keys)


def built(bin_dir, scenario, suffix=""):
    return os.access(os.path.join(bin_dir, scenario.program + suffix), os.X_OK)


def timings(table, bin_dir, all_scenarios, runs, cpu):
    table.section(f"Tempo del processo intero, mediana di {runs} esecuzioni sul processore "
                  f"{cpu}; rapporto = tempo del confronto / tempo di numeri")
    for key, least in TIMED:
        scenario = all_scenarios[key]
        if not built(bin_dir, scenario):
            table.add(scenario.title, "non costruito", "", "", "", "")
            continue
        ours = program_command(bin_dir, scenario)
        if scenario.peer is None:
            (our_time,) = processes.median_times([ours], runs, cpu)
            table.add(scenario.title, milliseconds(our_time), "nessuno", "", "", "")
            continue
        our_time, peer_time = processes.median_times([ours, scenario.peer], runs, cpu)
        ratio = peer_time / our_time
        table.add(scenario.title, milliseconds(our_time), scenario.peer_name,
                  milliseconds(peer_time), f"{ratio:.2f}×", verdict(ratio, least=least))


def terminal_output(table, bin_dir, all_scenarios):
    table.section("Byte scritti sul terminale (tmux 80×25, dispositivo reale); "
                  "rapporto = byte / un ridisegno completo")
    redraw = terminal.full_redraw_bytes(bin_dir)
    for key, dialogue, most in TERMINAL:
        scenario = all_scenarios[key]
        if not built(bin_dir, scenario):
            table.add(scenario.title, "non costruito", "", "", "", "")
            continue
        try:
            sent = terminal.terminal_bytes(bin_dir, [os.path.join(bin_dir, scenario.program)],
                                           dialogue)
        except terminal.TerminalFailed as failure:
            print(failure, file=sys.stderr)
            table.add(scenario.title, "non misurato", "", "", "", "MANCATO")
            continue
        ratio = sent / redraw
        table.add(scenario.title, f"{sent} B", "un ridisegno 80×25", f"{redraw} B",
                  f"{ratio:.1f} ridisegni", verdict(ratio, most=most))


def suite_programs(bin_dir):
    """The suite's programs, from the list the build writes beside bin/."""
    with open(os.path.join(bin_dir, os.pardir, "suite_programs.txt")) as names:
        return names.read().split()


def memory(table, bin_dir, all_scenarios):
    table.section("Memoria residente di picco (/usr/bin/time -v); "
                  "rapporto = numeri / confronto")
    for key in suite_programs(bin_dir):
        scenario = all_scenarios[key]
        if not built(bin_dir, scenario):
            table.add(scenario.title, "non costruito", "", "", "", "")
            continue
        ours = processes.peak_memory_kib(program_command(bin_dir, scenario))
        if scenario.peer is None:
            table.add(scenario.title, f"{ours} KiB", "nessuno", "", "", "")
            continue
        peer = processes.peak_memory_kib(scenario.peer)
        table.add(scenario.title, f"{ours} KiB", scenario.peer_name, f"{peer} KiB",
                  f"{ours / peer:.2f}×", "")


def allocation_check(table, bin_dir, all_scenarios, stacks):
    table.section("Allocazioni dopo l'avvio (operator new contato, dopo la prima "
                  "lettura dei tasti)")
    for key in suite_programs(bin_dir):
        scenario = all_scenarios[key]
        if not built(bin_dir, scenario, "_counted"):
            table.add(scenario.title, "non costruito", "", "", "", "")
            continue
        counts, stack = processes.allocations(program_command(bin_dir, scenario, "_counted"))
        running = counts.get("running_allocations", -1)
        startup = counts.get("startup_allocations", -1)
        table.add(scenario.title, f"{running} allocazioni", "all'avvio", f"{startup}",
                  "", "0 " + ("ok" if running == 0 else "MANCATO"))
        if stack:
            stacks.append((scenario.title, stack))


def hot_paths(table, bin_dir):
    table.section("Percorsi caldi (Google Benchmark, hot_paths_bench)")
    result = subprocess.run([os.path.join(bin_dir, "hot_paths_bench"),
                             "--benchmark_format=json", "--benchmark_min_time=0.2"],
                            check=True, capture_output=True, text=True)
    for bench in json.loads(result.stdout)["benchmarks"]:
        title = HOT_PATHS.get(bench["name"], bench["name"])
        table.add(title, f"{rate(bench.get('items_per_second', 0))} {bench.get('label', '')}/s",
                  "", "", "", "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the bin folder of the benchmark build")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--cpu", type=int, default=max(os.sched_getaffinity(0)),
                        help="the processor every timed run is kept on")
    parser.add_argument("--python", default=sys.executable,
                        help="the interpreter that runs the Python peer")
    args = parser.parse_args()
    bin_dir = os.path.abspath(args.bin)
    # fattori and divisori find numprimi.fil in the current folder.
    os.chdir(bin_dir)

    all_scenarios = scenarios(args.python)
    table = Table()
    stacks = []
    timings(table, bin_dir, all_scenarios, args.runs, args.cpu)
    terminal_output(table, bin_dir, all_scenarios)
    memory(table, bin_dir, all_scenarios)
    allocation_check(table, bin_dir, all_scenarios, stacks)
    hot_paths(table, bin_dir)
    table.print()
    for title, stack in stacks:
        print(f"\nPrima allocazione dopo l'avvio, {title}:\n{stack}", end="")


if __name__ == "__main__":
    main()
