#!/usr/bin/env python3
"""Gathers the lines the benchmark programs print over several runs and
prints, for every figure, its median and spread (lowest to highest run), and
for every figure with a floor the ratio to that floor, taken in each run and
then summarised the same way. Pieces ("part" lines) follow in a table of
their own.

Input (files named on the command line, or standard input): the programs'
output, each run introduced by a line "run PROGRAM N"."""
import statistics
import sys
from collections import OrderedDict


def read(lines):
    runs = OrderedDict()  # (program, n) -> {"figure": {}, "part": {}, "floor": {}, "note": []}
    current = None
    for raw in lines:
        words = raw.strip().split()
        if not words:
            continue
        kind = words[0]
        if kind == "run" and len(words) >= 3:
            current = runs.setdefault((words[1], words[2]),
                                      {"figure": OrderedDict(), "part": OrderedDict(),
                                       "floor": OrderedDict(), "note": []})
        elif current is None:
            continue
        elif kind in ("figure", "part") and len(words) >= 4:
            current[kind][words[1]] = (float(words[2]), words[3])
        elif kind == "floor" and len(words) >= 3:
            current["floor"][words[1]] = words[2]
        elif kind == "note":
            current["note"].append(" ".join(words[1:]))
    return runs


def spread(values):
    return statistics.median(values), min(values), max(values)


def number(value):
    if value == 0:
        return "0"
    if abs(value) >= 100:
        return "%.0f" % value
    if abs(value) >= 10:
        return "%.1f" % value
    if abs(value) >= 1:
        return "%.2f" % value
    return "%.3g" % value


def summarise(runs, out):
    figures, parts, floors, units, notes = OrderedDict(), OrderedDict(), OrderedDict(), {}, OrderedDict()
    ratios = OrderedDict()
    for (program, _), run in runs.items():
        for name, (value, unit) in run["figure"].items():
            figures.setdefault(name, []).append(value)
            units[name] = unit
        for name, (value, unit) in run["part"].items():
            parts.setdefault(name, []).append(value)
            units[name] = unit
        for name, floor in run["floor"].items():
            floors[name] = floor
            if name in run["figure"] and floor in run["figure"] and run["figure"][floor][0] > 0:
                ratios.setdefault(name, []).append(run["figure"][name][0] / run["figure"][floor][0])
        notes.setdefault(program, run["note"])
    counted = OrderedDict()
    for (program, _) in runs:
        counted[program] = counted.get(program, 0) + 1
    out.write("runs: " + ", ".join("%s %d" % (p, n) for p, n in counted.items()) + "\n")
    for program, lines in notes.items():
        for line in lines:
            out.write("  %s: %s\n" % (program, line))
    out.write("\n%-26s %12s %22s   %-24s %12s %24s\n" % (
        "figure", "median", "spread (min-max)", "floor", "floor median", "ratio median (min-max)"))
    for name, values in figures.items():
        if any(name == floor for floor in floors.values()) and name not in floors:
            continue
        m, lo, hi = spread(values)
        unit = units[name]
        row = "%-26s %12s %22s" % (name, number(m) + " " + unit, number(lo) + "-" + number(hi))
        floor = floors.get(name)
        if floor and floor in figures and name in ratios:
            fm = statistics.median(figures[floor])
            rm, rlo, rhi = spread(ratios[name])
            row += "   %-24s %12s %24s" % (floor, number(fm) + " " + units[floor],
                                           "%s (%s-%s)" % (number(rm), number(rlo), number(rhi)))
        out.write(row + "\n")
    if parts:
        out.write("\n%-44s %12s %22s\n" % ("piece", "median", "spread (min-max)"))
        for name, values in parts.items():
            m, lo, hi = spread(values)
            out.write("%-44s %12s %22s\n" % (name, number(m) + " " + units[name],
                                             number(lo) + "-" + number(hi)))
    missing = [name for name in floors if name not in ratios]
    if missing:
        out.write("\nno ratio for: %s\n" % ", ".join(missing))
        return 1
    return 0


def main(argv):
    lines = []
    if len(argv) > 1:
        for path in argv[1:]:
            with open(path, encoding="utf-8", errors="replace") as f:
                lines.extend(f.read().replace("\r", "").splitlines())
    else:
        lines = sys.stdin.read().replace("\r", "").splitlines()
    runs = read(lines)
    if not runs:
        sys.stderr.write("summarise: no runs in the input\n")
        return 1
    return summarise(runs, sys.stdout)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
