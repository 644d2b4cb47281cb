#!/usr/bin/env python3
"""Random key-script soak of fpdemo: many headless runs, several at a time.

Each run gets a script of random tokens of every kind the key script knows
(characters, named keys, snap, snap-now, poll:N, delay:MS, page:N), weighted
toward the keys the menus read, on a machine drawn from --machines, with
--timeout. The script is handed over as users keep it: on the command line
(--keys), or in a file (--keys-file) with LF or CR LF line ends or other
blanks between its tokens, now and then longer than one argument may be, or
on standard input (--keys-file -). A run passes when it ends with one of the
program's statuses or 3 (script used up) and writes nothing a sanitizer
would. Every other run is a failure and is kept in the output directory with
the command that repeats it and its script.

  python3 tools/soak/soak.py --binary build/fpdemo --runs 10000
  python3 tools/soak/soak.py --binary build-sanitize/fpdemo --runs 2000 --jobs 8

The summary counts the runs by exit status, and the hangs (status 124, or no
end by the tool's own deadline), crashes (ended by a signal or with an
unexpected status) and sanitizer reports.
"""

import argparse
import collections
import concurrent.futures
import os
import pathlib
import random
import shlex
import subprocess
import sys
import tempfile
import time

# The program's own statuses and the script's end.
PASSING_STATUSES = {0, 1, 3, 254, 255}
TIMEOUT_STATUS = 124
SANITIZER_MARKERS = ("AddressSanitizer", "UndefinedBehaviorSanitizer", "LeakSanitizer", "runtime error:")

MENU_KEYS = ["Up", "Down", "Enter", "Esc", "Home", "End", "Space", "1", "2", "3", "4", "5", "6", "7", "E"]
OTHER_KEYS = ["Tab", "Backspace", "Left", "Right", "PgUp", "PgDn", "C-Home", "C-End"] + [f"F{n}" for n in range(1, 13)]
CHARACTERS = list("abcdefghijklmnopqrstuvwxyzABCDFGHIJKLMNOPQRSTUVWXYZ0890-=[];',./!@#$%^&*()_+{}:\"<>?|\\`") + [
    "é", "ä", "ß", "½", "░", "▓", "π", "√"]


def random_token(rng):
    kind = rng.choices(["menu", "other", "character", "snap", "snap-now", "poll", "delay", "page"],
                       weights=[60, 8, 10, 4, 4, 5, 5, 4])[0]
    if kind == "menu":
        return rng.choice(MENU_KEYS)
    if kind == "other":
        return rng.choice(OTHER_KEYS)
    if kind == "character":
        return rng.choice(CHARACTERS)
    if kind == "poll":
        return f"poll:{rng.choice([0, 1, 2, 5, 20, 100, 500])}"
    if kind == "delay":
        return f"delay:{rng.choice([0, 10, 100, 1000, 5000, 15000])}"
    if kind == "page":
        return f"page:{rng.choice([0, 1, 5, 20, 100, 300])}"
    return kind


def random_tokens(rng):
    # Most scripts choose English first, so that they reach the menus.
    tokens = ["E"] if rng.random() < 0.9 else []
    return tokens + [random_token(rng) for _ in range(rng.randint(1, 40))]


# How the script reaches fpdemo, and what separates its tokens.
DELIVERIES = {"argument": 40, "file-lf": 15, "file-crlf": 25, "file-blanks": 10, "stdin-crlf": 10}
BLANKS = [" ", "\t", "\r\n", "\n", "\v", "\f", "  "]
# Holds that end at once; enough of them make a script longer than the
# 128 KiB one argument may hold.
FILLER = "poll:0\r\ndelay:0\r\n" * 10_000


def random_script(rng, delivery):
    tokens = random_tokens(rng)
    if delivery in ("file-crlf", "stdin-crlf"):
        text = "".join(token + "\r\n" for token in tokens)
    elif delivery == "file-lf":
        text = "".join(token + "\n" for token in tokens)
    elif delivery == "file-blanks":
        text = "".join(token + rng.choice(BLANKS) for token in tokens)
    else:
        text = " ".join(tokens)
    if delivery != "argument" and rng.random() < 0.05:
        cut = rng.randint(0, len(tokens))
        text = " ".join(tokens[:cut]) + "\r\n" + FILLER + " ".join(tokens[cut:])
    return text


def machine_weights(text):
    """'at:8,today:1,today-frozen:1' as names and weights."""
    names, weights = [], []
    for part in text.split(","):
        name, _, weight = part.partition(":")
        names.append(name)
        weights.append(float(weight or 1))
    return names, weights


def random_arguments(rng, machines):
    names, weights = machines
    machine = rng.choices(names, weights=weights)[0]
    arguments = []
    if machine == "today-frozen":
        arguments += ["--machine", "today", "--frozen-clock"]
    elif machine != "at":
        arguments += ["--machine", machine]
    if rng.random() < 0.1:
        arguments.append("--no-fpu")
    if rng.random() < 0.1:
        arguments.append("--dump-attributes")
    environment = {"87": "N"} if rng.random() < 0.1 else {}
    return arguments, environment


def run_one(binary, timeout, number, seed, machines, output):
    rng = random.Random(f"{seed}-{number}")
    delivery = rng.choices(list(DELIVERIES), weights=list(DELIVERIES.values()))[0]
    script = random_script(rng, delivery)
    arguments, environment = random_arguments(rng, machines)
    with tempfile.TemporaryDirectory(prefix="fpdemo-soak-") as work:
        keys_file = os.path.join(work, "keys.txt")
        with open(keys_file, "w", encoding="utf-8", newline="") as keys:
            keys.write(script)
        if delivery == "argument":
            keys_option = ["--keys", script]
        elif delivery.startswith("stdin"):
            keys_option = ["--keys-file", "-"]
        else:
            keys_option = ["--keys-file", keys_file]
        snaps = os.path.join(work, "snaps")
        command = [binary, "--headless", "--timeout", str(timeout), "--snap-dir", snaps] + keys_option + arguments
        env = dict(os.environ)
        env.pop("87", None)
        env.update(environment)
        began = time.monotonic()
        with open(keys_file, "rb") as standard_input:
            try:
                done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                      stdin=standard_input if delivery.startswith("stdin") else subprocess.DEVNULL,
                                      timeout=timeout + 30)
                status, errors = done.returncode, done.stderr.decode("utf-8", "replace")
            except subprocess.TimeoutExpired as expired:
                status, errors = None, (expired.stderr or b"").decode("utf-8", "replace")
        seconds = time.monotonic() - began
    if status is None or status == TIMEOUT_STATUS:
        verdict = "hang"
    elif any(marker in errors for marker in SANITIZER_MARKERS):
        verdict = "sanitizer"
    elif status < 0 or status not in PASSING_STATUSES:
        verdict = "crash"
    else:
        verdict = "pass"
    if verdict != "pass":
        prefix = " ".join(f"{name}={shlex.quote(value)}" for name, value in environment.items())
        kept_script = output / f"{verdict}-{number:06d}.keys"
        kept_script.write_bytes(script.encode("utf-8"))
        if delivery != "argument":
            command = [str(kept_script) if part == keys_file else part for part in command]
        redirect = f" < {shlex.quote(str(kept_script))}" if delivery.startswith("stdin") else ""
        record = output / f"{verdict}-{number:06d}.txt"
        record.write_text(f"{prefix} {shlex.join(command)}{redirect}\nscript handed over as {delivery}\n"
                          f"status {status}\n{errors}", encoding="utf-8")
    return verdict, delivery, status, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True, help="the fpdemo to soak")
    parser.add_argument("--runs", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=max(1, min(8, os.cpu_count() or 1)))
    parser.add_argument("--timeout", type=int, default=60, help="fpdemo's --timeout of each run, in seconds")
    parser.add_argument("--seed", default="1", help="the same seed gives the same scripts")
    parser.add_argument("--machines", default="at:8,today:1,today-frozen:1",
                        help="machines and their weights: at, xt, 386, today, today-frozen")
    parser.add_argument("--output", default="soak-failures", help="where failed runs are recorded")
    options = parser.parse_args()

    output = pathlib.Path(options.output)
    output.mkdir(parents=True, exist_ok=True)
    binary = str(pathlib.Path(options.binary).resolve())
    machines = machine_weights(options.machines)
    verdicts, statuses, deliveries = collections.Counter(), collections.Counter(), collections.Counter()
    longest = 0.0
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = [pool.submit(run_one, binary, options.timeout, n, options.seed, machines, output)
                   for n in range(options.runs)]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            verdict, delivery, status, seconds = future.result()
            longest = max(longest, seconds)
            verdicts[verdict] += 1
            statuses[status] += 1
            deliveries[delivery] += 1
            if done % 500 == 0:
                print(f"{done}/{options.runs} runs", file=sys.stderr, flush=True)
    elapsed = time.monotonic() - start
    print(f"runs {options.runs} in {elapsed:.0f} s with {options.jobs} at a time, seed {options.seed}; "
          f"the longest took {longest:.1f} s")
    print("exit statuses: " + ", ".join(f"{s}: {c}" for s, c in sorted(statuses.items(), key=lambda i: str(i[0]))))
    print("scripts handed over: " + ", ".join(f"{d}: {deliveries[d]}" for d in DELIVERIES))
    print(f"hangs {verdicts['hang']}, crashes {verdicts['crash']}, sanitizer reports {verdicts['sanitizer']}")
    if verdicts["pass"] != options.runs:
        print(f"failed runs recorded in {output}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
