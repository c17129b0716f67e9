#!/usr/bin/env python3
"""Lists the module-level include edges of a layer (by default engine/): one line per pair of
modules, "from -> to  (n includes)", with the files behind each edge under --files, then every
cycle among the modules. Exits 1 when there is a cycle, so a check can keep the layer acyclic.

    tools/include-graph.py [LAYER] [--files]
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def edges(root: Path, layer: str):
    found = defaultdict(list)
    for source in sorted((root / layer).rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        module = source.relative_to(root / layer).parts[0]
        for target in INCLUDE.findall(source.read_text(errors="replace")):
            parts = target.split("/")
            if len(parts) >= 3 and parts[0] == layer and parts[1] != module:
                found[(module, parts[1])].append(f"{source.relative_to(root)} -> {target}")
    return found


def cycles(graph):
    """Strongly connected components with more than one module (Tarjan)."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    nodes = sorted(set(graph) | {t for ts in graph.values() for t in ts})

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    for node in nodes:
        if node not in index:
            visit(node)
    return result


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    layer = args[0] if args else "engine"
    root = Path(__file__).resolve().parent.parent
    found = edges(root, layer)
    graph = defaultdict(set)
    for (src, dst), lines in sorted(found.items()):
        graph[src].add(dst)
        print(f"{src} -> {dst}  ({len(lines)} includes)")
        if "--files" in sys.argv:
            for line in lines:
                print(f"    {line}")
    loops = cycles(graph)
    for loop in loops:
        back = [f"{a} -> {b}" for a in loop for b in loop if b in graph[a]]
        print(f"cycle among {', '.join(loop)}: {'; '.join(back)}")
    if not loops:
        print(f"no cycles among the modules of {layer}/")
    return 1 if loops else 0


if __name__ == "__main__":
    sys.exit(main())
