# The peer of periodo in the benchmarks: period and pre-period of n/d found
# the way a student would write it, remembering each remainder's position in
# a dict. Reads n and d, one per line, and prints what periodo shows.
n = int(input())
d = int(input())

digits = []
seen = {}
r = n % d
while r != 0 and r not in seen:
    seen[r] = len(digits)
    r *= 10
    digits.append(str(r // d))
    r %= d

start = seen[r] if r != 0 else len(digits)
pre_period = "".join(digits[:start])
period = "".join(digits[start:])

line = f"{n}/{d}={n // d}"
if digits:
    line += "," + pre_period
if period:
    line += "(" + period + ")"
print(line)
print()
if pre_period:
    print("Lunghezza Antiperiodo:", len(pre_period))
if period:
    print("Lunghezza Periodo:", len(period))
