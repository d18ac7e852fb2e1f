# Tarnwell: `make` builds, `make run` starts the program under Wine, `make test` runs every test layer.
# Every target runs the (idempotent, quiet) set-up first, so a fresh Debian 12 machine needs nothing else.
SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)

.PHONY: all setup mingw host run test fuzz bench clean

all: mingw

setup:
	@scripts/setup.sh

mingw: setup
	@cmake -S . -B build/mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-toolchain.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/mingw -j $(JOBS)

host: setup
	@cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build/host -j $(JOBS)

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
