#!/usr/bin/env python3
"""Writes the program's text files into data/ from the readable texts here.

Regenerate (from the repository root):  python3 tools/datagen/make_data.py
Compare only, change nothing:           python3 tools/datagen/make_data.py --check

The texts are kept in UTF-8 (english.py, deutsch.py, applications.py); the
files are written in code page 437 with CR LF line ends, as the program reads
them. The start-up and language files use the tilde frame: every field stands
on a line of its own between two tildes.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True

import applications  # noqa: E402  (after the bytecode switch on purpose)
import deutsch  # noqa: E402
import english  # noqa: E402

STARTUP_FILE = "QEXSTART.TXT"
STARTUP_VERSION = "v0.1"
LANGUAGE_VERSION = "v0.12"
MESSAGE_COUNT = 92
APPLICATIONS_FILE = "APPLLST.TXT"
LANGUAGES = [english, deutsch]


def encode(text):
    """CP437 bytes of a text whose line breaks are written as "\\n"."""
    return text.replace("\n", "\r\n").encode("cp437")


def tilde_file(fields):
    for field in fields:
        if not field or "~" in field:
            raise ValueError(f"field {field!r} cannot stand between tildes")
    return b"".join(b"~" + encode(field) + b"~\r\n" for field in fields)


def startup_file():
    fields = [STARTUP_FILE, STARTUP_VERSION, str(len(LANGUAGES))]
    for language in LANGUAGES:
        fields += [language.KEY, language.FILE_NAME, language.DESCRIPTION]
    return tilde_file(fields)


def language_file(language):
    numbers = sorted(language.MESSAGES)
    if numbers != list(range(1, MESSAGE_COUNT + 1)):
        raise ValueError(f"{language.FILE_NAME}: messages must be 1 to {MESSAGE_COUNT}")
    fields = [language.FILE_NAME, LANGUAGE_VERSION, str(MESSAGE_COUNT)]
    for number in numbers:
        fields += [str(number), language.MESSAGES[number]]
    return tilde_file(fields)


def applications_file():
    return b"".join(encode(line) + b"\r\n" for line in applications.LINES)


def data_files():
    files = {STARTUP_FILE: startup_file(), APPLICATIONS_FILE: applications_file()}
    for language in LANGUAGES:
        files[language.FILE_NAME] = language_file(language)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "data",
                        help="the data directory (default: data/ of this repository)")
    parser.add_argument("--check", action="store_true",
                        help="report files that differ from the texts, write nothing")
    args = parser.parse_args()

    stale = []
    for name, content in data_files().items():
        path = args.data / name
        if args.check:
            if not path.is_file() or path.read_bytes() != content:
                stale.append(name)
        else:
            path.write_bytes(content)
    if stale:
        print("out of date: " + ", ".join(stale) + " (run tools/datagen/make_data.py)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
