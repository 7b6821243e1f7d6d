#!/usr/bin/env python3
"""Fails when files under src/ reach each other through their includes in a loop.

A unit is a header and its source file of the same name in one folder (Forms.h and Forms.cpp): a unit
includes another when either of its files includes the other's header. Every loop of units is printed
by name, with the includes that close it; exit code 1 when there is one, 0 otherwise."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
# The folders the build puts on the include path, besides each file's own folder.
INCLUDE_PATH = [os.path.join(ROOT, "toolkit"), os.path.join(ROOT, "MivoU")]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    return os.path.splitext(os.path.relpath(path, ROOT))[0]


def resolve(name, folder):
    for base in [folder, *INCLUDE_PATH]:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def include_graph():
    """Each unit's included units, with the file and include line that make each arrow."""
    graph = {}
    for folder, _, files in os.walk(ROOT):
        for file in files:
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, file)
            unit = unit_of(path)
            graph.setdefault(unit, {})
            with open(path, encoding="utf-8") as source:
                for name in INCLUDE.findall(source.read()):
                    target = resolve(name, folder)
                    if target and unit_of(target) != unit:
                        graph[unit].setdefault(unit_of(target), f"{os.path.relpath(path, ROOT)} includes {name}")
    return graph


def loops(graph):
    """The strongly connected groups of more than one unit (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in graph.get(unit, {}):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def main():
    graph = include_graph()
    found = loops(graph)
    for group in found:
        print("include loop: " + ", ".join(group))
        for unit in group:
            for target, why in sorted(graph[unit].items()):
                if target in group:
                    print(f"  {why}")
    if not found:
        print(f"check-include-loops: no loop among the {len(graph)} units under src/")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
