"""The tools a user would pick instead of numeri, and the inputs both sides
share: each function returns a Command that does the same work as the
numeri scenario beside it in the table."""
import os
import random

from processes import Command

HERE = os.path.dirname(os.path.abspath(__file__))

# The same numbers every run, so that runs and builds compare.
RANDOM_SEED = 16
RANDOM_COUNT = 10_000
LARGEST_NATURAL = 2147483647
LARGEST_DENOMINATOR = 64000


def random_numbers():
    chooser = random.Random(RANDOM_SEED)
    return [chooser.randint(2, LARGEST_NATURAL) for _ in range(RANDOM_COUNT)]


def gp(script):
    """PARI/GP reading a script on standard input: no start-up file, no banner."""
    return Command(["gp", "-q", "-f"], script.encode())


def gp_file(folder, name, script):
    """PARI/GP running a script from a file (for scripts with data)."""
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        out.write(script)
    return Command(["gp", "-q", "-f", path], b"")


def bc_fraction(numerator, denominator, digits):
    return Command(["bc"], f"scale={digits}; {numerator}/{denominator}\n".encode(),
                   dict(os.environ, BC_LINE_LENGTH="0"))


def python_decimal(python, numerator, denominator, digits):
    script = ("import sys\n"
              "from decimal import Decimal, getcontext\n"
              f"getcontext().prec = {digits}\n"
              f"sys.stdout.write(str(Decimal({numerator}) / {denominator}))\n")
    return Command([python, "-c", script])


def python_periodo(python, numerator, denominator):
    return Command([python, os.path.join(HERE, "periodo.py")],
                   f"{numerator}\n{denominator}\n".encode())


def c_reference(bin_dir, name, numerator, denominator, digits):
    """One of the plain C programs of bench/reference, built beside numeri."""
    return Command([os.path.join(bin_dir, name), str(numerator), str(denominator), str(digits)])


def factor(*numbers):
    return Command(["factor", *map(str, numbers)])


# Pre-period and period of 1/d from the powers of 2 and 5 in d and the order
# of 10 modulo the rest, then the digits of both as one integer.
GP_PERIODS = """{
for(d = 1, %d,
  a = valuation(d, 2); b = valuation(d, 5); m = d / (2^a * 5^b);
  pre = max(a, b); per = if(m > 1, znorder(Mod(10, m)), 0);
  print(pre, " ", per, " ", 10^(pre + per) + 10^(pre + per) \\ d));
}
quit
""" % LARGEST_DENOMINATOR


def gp_periods(folder):
    return gp_file(folder, "periodi.gp", GP_PERIODS)


def write_numbers(folder, numbers):
    path = os.path.join(folder, "numeri.txt")
    with open(path, "w") as out:
        out.write("".join(f"{n}\n" for n in numbers))
    return path


def gp_each(folder, numbers_path, function):
    script = f'v = readvec("{numbers_path}");\nfor(i = 1, #v, print({function}(v[i])));\nquit\n'
    return gp_file(folder, f"{function}.gp", script)
