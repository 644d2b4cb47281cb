#!/usr/bin/env python3
"""Sets the coprocessor notes (messages 78 to 90) of every language to the
ratios emulation / coprocessor that the default machine's model gives,
rounded down, then writes data/ again.

Run from the repository root after a change of the cost model:
    python3 tools/datagen/quote_modelled_ratios.py build/fpdemo
"""

import json
import math
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
# Messages 84 to 90 note calculations 1 to 7, 78 to 83 the figures and the
# Earth-Moon tumble: the timed demonstrations in --bench order.
NOTE_MESSAGES = [84, 85, 86, 87, 88, 89, 90, 78, 79, 80, 81, 82, 83]
LANGUAGE_MODULES = ["english.py", "deutsch.py"]


def modelled_factors(fpdemo):
    report = json.loads(subprocess.run([fpdemo, "--bench", "--machine", "at", "--json"], check=True,
                                       capture_output=True, text=True).stdout)
    rows = report["demonstrations"]
    return {message: math.floor(row["ratio"]) for message, row in zip(NOTE_MESSAGES, rows)}


def quote(module, factors):
    text = module.read_text(encoding="utf-8")
    for message, factor in factors.items():
        pattern = re.compile(r'^(\s*%d: "\D*)\d+' % message, re.MULTILINE)
        text, count = pattern.subn(lambda m: m.group(1) + str(factor), text)
        if count != 1:
            raise SystemExit(f"{module.name}: message {message} has no number to set")
    module.write_text(text, encoding="utf-8")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    factors = modelled_factors(sys.argv[1])
    for name in LANGUAGE_MODULES:
        quote(HERE / name, factors)
    subprocess.run([sys.executable, str(HERE / "make_data.py")], check=True)


if __name__ == "__main__":
    main()
