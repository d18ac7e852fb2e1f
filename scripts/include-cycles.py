#!/usr/bin/env python3
"""Fails when the program's own modules include each other in a circle.

A module is a source file with its header (a.h + a.cpp). Only the product folders count; tests and
build files may include anything. Prints every circle found and exits 1, or prints a one-line
summary and exits 0. Run from anywhere: it reads the checkout it lives in."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PRODUCT_DIRS = ('base', 'app', 'ui', 'history', 'smartpaste', 'tools', 'settings', 'resources')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def modules():
    """Maps each module name (path without extension) to the modules it includes."""
    edges = {}
    for folder in PRODUCT_DIRS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if not name.endswith(('.h', '.hpp', '.cpp', '.cc')):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                module = os.path.splitext(path)[0]
                targets = edges.setdefault(module, set())
                with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as source:
                    for included in INCLUDE.findall(source.read()):
                        if os.path.exists(os.path.join(ROOT, included)):
                            target = os.path.splitext(included)[0]
                            if target != module:
                                targets.add(target)
    return edges


def circles(edges):
    """Strongly connected components of more than one module (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def main():
    edges = modules()
    found = circles(edges)
    for component in found:
        print(f'include circle of {len(component)} modules: {" ".join(component)}')
    if found:
        print('Break each circle: move the shared piece into a module that includes none of the others.')
        return 1
    print(f'include circles: none among {len(edges)} modules')
    return 0


if __name__ == '__main__':
    sys.exit(main())
