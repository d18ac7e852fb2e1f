# Tarnwell: `make` builds, `make run` starts the program under Wine, `make test` runs every test layer.
# Every target runs the (idempotent, quiet) set-up first, so a fresh Debian 12 machine needs nothing else.
SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)

.PHONY: all setup mingw host run test fuzz bench clean

all: mingw

setup:
	@scripts/setup.sh

# The toolchain file counts only when build/mingw is first configured (the cache keeps it); given
# again, CMake warns that it went unused.
MINGW_TOOLCHAIN = $(if $(wildcard build/mingw/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-toolchain.cmake)
# The compile lines show a build's progress; the "Built target" line after each target says nothing.
QUIET_TARGETS = | { grep --line-buffered -v '^\[ *[0-9]*%\] Built target' || true; }

mingw: setup
	@cmake -S . -B build/mingw $(MINGW_TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@set -o pipefail; cmake --build build/mingw -j $(JOBS) $(QUIET_TARGETS)

host: setup
	@cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@set -o pipefail; cmake --build build/host -j $(JOBS) $(QUIET_TARGETS)

run: mingw
	@scripts/run.sh

test: host mingw
	@scripts/test.sh

fuzz: setup
	@scripts/fuzz.sh long

bench: setup
	@scripts/bench.sh

clean:
	rm -rf build
