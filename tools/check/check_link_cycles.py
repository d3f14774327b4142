#!/usr/bin/env python3
"""Proves from the build files that no library links another in a circle.

Usage: check_link_cycles.py [SOURCE_DIR] [CMAKE_ARG...]

Configures SOURCE_DIR (default: the repository) in a temporary folder with
CMake's --graphviz output, reads the link graph of the project's own targets
from it and prints every circle of targets that link one another. Exits 1
when there is one, 2 when the configuration fails.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', re.M)
EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"', re.M)


def link_graph(dot: str):
    names = dict(NODE.findall(dot))
    graph = {name: set() for name in names.values()}
    for source, target in EDGE.findall(dot):
        if source in names and target in names:
            graph[names[source]].add(names[target])
    return graph


def circles(graph):
    """The strongly connected parts with more than one target (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for other in sorted(graph.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            part = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                part.append(other)
                if other == node:
                    break
            if len(part) > 1 or node in graph.get(node, ()):
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main() -> int:
    source = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    with tempfile.TemporaryDirectory(prefix="vxk-link-graph-") as build:
        dot = pathlib.Path(build) / "links.dot"
        # Only the target-to-target links count; external libraries cannot close a circle.
        (pathlib.Path(build) / "CMakeGraphVizOptions.cmake").write_text("set(GRAPHVIZ_EXTERNAL_LIBS FALSE)\n")
        run = subprocess.run(
            ["cmake", "-S", str(source), "-B", build, f"--graphviz={dot}", *sys.argv[2:]],
            capture_output=True,
            text=True,
        )
        if run.returncode != 0 or not dot.exists():
            print(run.stdout + run.stderr)
            print(f"configuring {source} failed")
            return 2
        graph = link_graph(dot.read_text())
    found = circles(graph)
    for part in found:
        print("libraries that link one another in a circle: " + " ".join(part))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
