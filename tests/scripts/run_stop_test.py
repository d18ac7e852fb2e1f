#!/usr/bin/env python3
"""Ctrl + C stops scripts/run.sh quietly, as `make run` is stopped from a terminal.

The script runs headless in a pseudo-terminal, in a copy of the template prefix, under a stand-in
for make: a shell in the terminal's foreground process group that reports a SIGINT of its own. Once
the program is up, Ctrl + C is typed into the terminal. The script must stop Wine and the virtual
display with status 0, print no broken X connection, and leave the stand-in untouched (make would
otherwise die of the signal and report it).
Usage: run_stop_test.py ROOT TEMPLATE_PREFIX
"""
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

READY = b"run: press Ctrl + C to stop"


def read_until(fd, output, done, seconds):
    """Reads the terminal into `output` until done(output) or the time is up; False at EOF."""
    deadline = time.monotonic() + seconds
    while not done(output) and time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # the terminal closes once every process holding it has gone
            return False
        if not chunk:
            return False
        output.extend(chunk)
    return True


def main():
    root, template = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="tarnwell-run-stop.")
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cp", "-a", template, prefix], check=True)
    env = dict(os.environ, TARNWELL_PREFIX=prefix, TARNWELL_RUN_SCREENSHOT=os.path.join(work, "shot.png"))
    env.pop("DISPLAY", None)
    stand_in = 'trap "echo make-stand-in-got-SIGINT" INT; "$0"; echo "run.sh status $?"'

    pid, fd = pty.fork()
    if pid == 0:
        # As in a terminal: Ctrl + C not ignored, even when this test was started from a background
        # job (which ignores it, and a shell cannot trap a signal ignored when it started).
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        os.chdir(root)
        os.execvpe("bash", ["bash", "-c", stand_in, os.path.join(root, "scripts", "run.sh")], env)

    output = bytearray()
    failures = []
    try:
        read_until(fd, output, lambda out: READY in out, 120)
        if READY not in output:
            failures.append("the program was not reported running")
        else:
            os.write(fd, b"\x03")  # Ctrl + C, as typed
            read_until(fd, output, lambda out: b"run.sh status" in out, 60)
            read_until(fd, output, lambda out: False, 3)  # anything printed late
    finally:
        try:
            os.kill(pid, signal.SIGKILL)  # only if it is still there; our own child
        except ProcessLookupError:
            pass
        os.waitpid(pid, 0)
        subprocess.run(["wineserver", "-k"], env=dict(env, WINEPREFIX=prefix), stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)

    text = output.decode(errors="replace")
    if b"run.sh status 0" not in output:
        failures.append("run.sh did not end with status 0")
    if b"run: stopping" not in output:
        failures.append('no "run: stopping"')
    if b"X connection" in output:
        failures.append("an X client reported a broken connection")
    if b"make-stand-in-got-SIGINT" in output:
        failures.append("Ctrl + C reached the process that started run.sh")
    if failures:
        print(text)
        for failure in failures:
            print("FAILED:", failure)
        return 1
    print("run.sh stops on Ctrl + C with status 0, quietly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
