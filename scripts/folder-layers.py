#!/usr/bin/env python3
"""Fails when an include runs from a lower folder up to a higher one.

The program's folders stand in layers; a file may include its own layer and the layers below it:

    app/                                        entry point, window procedure, routing, page and command dispatch
    history/  smartpaste/  tools/  settings/    the features (they may include each other, without a circle)
    ui/                                         frame, drawing, widgets, hit list, accessibility
    settings/palette*, preferences*, window_effects*   the colours, stored choices and window looks ui/ draws with
    base/  resources/                           tiny shared helpers and the vocabulary: ids, shell services

Prints every upward include and exits 1, or a one-line summary and exits 0. Run from anywhere: it
reads the checkout it lives in."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYERS = {'base': 0, 'resources': 0, 'ui': 2, 'history': 3, 'smartpaste': 3, 'tools': 3, 'settings': 3, 'app': 4}
UNDER_UI = ('settings/palette', 'settings/preferences', 'settings/window_effects')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    if path.startswith(UNDER_UI):
        return 1
    return LAYERS.get(path.split('/', 1)[0])


def upward_includes():
    for folder in LAYERS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                here = layer_of(path)
                with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        there = layer_of(match.group(1))
                        if there is not None and there > here:
                            yield f'{path}:{number} includes {match.group(1)}, a higher layer'


def main():
    found = list(upward_includes())
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} includes run up a layer')
        return 1
    print('no include runs up a layer')
    return 0


if __name__ == '__main__':
    sys.exit(main())
