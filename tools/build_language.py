#!/usr/bin/python3
"""Assembles the language files of Velmorandi.

Every language is a folder of UTF-8 fragments (one INI section per fragment,
e.g. lngLodrine/Italiano/00-Strings.ini, lngLodrine/Italiano/FormMenu.ini).
The fragments of a folder are joined in sorted file-name order into one file
named after the folder with the extension ".lng", in Windows-1252 with CR LF
line ends, the form in which the program reads it. "LangSetting.ini" names the
language that is current when the program is first started.

The build stops, naming the file and line, on:
  - a character that Windows-1252 cannot hold;
  - a key made of other characters than letters, digits, ".", "_", "-" and
    brackets (a key in quotes would never be found);
  - a line that is neither a section, a key="value" pair, a comment (";" or
    "#") nor empty, a key outside any section, or a value that is not written
    in double quotes (large files are read by a line scan that drops the
    first and last character of a value, so every value carries its quotes);
  - a value longer than the program reads (511 characters);
  - a key that appears twice in one section (keys compare without regard to
    case, as the program looks them up). Sections of the same name in several
    fragments are merged into one.
"""

import argparse
import pathlib
import re
import sys

ENCODING = "cp1252"
NEWLINE = "\r\n"
MAX_VALUE_LENGTH = 511
LARGE_FILE_SIZE = 64000

SECTION_LINE = re.compile(r"^\[([^\[\]]+)\]$")
PAIR_LINE = re.compile(r"^([^=]*?)\s*=\s*(.*)$")
KEY = re.compile(r"^[A-Za-z0-9_.()\-]+$")


class LanguageError(Exception):
    """A fault in a fragment, with the place where it was found."""

    def __init__(self, path, line_number, message):
        super().__init__(f"{path}:{line_number}: {message}")


class Section:
    def __init__(self, name):
        self.name = name
        self.pairs = []  # (key, value) in file order
        self.where = {}  # key in lower case -> "file:line" of its first occurrence


def check_encodable(path, line_number, text):
    for column, char in enumerate(text, start=1):
        try:
            char.encode(ENCODING)
        except UnicodeEncodeError:
            raise LanguageError(
                path, line_number,
                f"column {column}: character U+{ord(char):04X} ({char!r}) "
                f"cannot be written in Windows-1252") from None


def parse_value(path, line_number, raw):
    if len(raw) < 2 or not raw.startswith('"') or not raw.endswith('"'):
        raise LanguageError(path, line_number,
                            f'the value must be written in double quotes: {raw!r}')
    value = raw[1:-1]
    if len(value) > MAX_VALUE_LENGTH:
        raise LanguageError(path, line_number,
                            f"the value has {len(value)} characters, "
                            f"more than the {MAX_VALUE_LENGTH} the program reads")
    return value


def read_fragments(folder):
    """Returns the sections of every fragment of a language folder, merged."""
    sections = {}  # lower-case name -> Section, in order of first appearance
    for path in sorted(folder.glob("*.ini"), key=lambda p: p.name):
        try:
            lines = path.read_text(encoding="utf-8-sig").splitlines()
        except UnicodeDecodeError as error:
            raise LanguageError(path, 0, f"not valid UTF-8 ({error})") from None
        current = None
        for number, line in enumerate(lines, start=1):
            text = line.strip()
            if not text or text[0] in ";#":
                continue
            check_encodable(path, number, text)
            match = SECTION_LINE.match(text)
            if match:
                name = match.group(1).strip()
                current = sections.setdefault(name.lower(), Section(name))
                continue
            match = PAIR_LINE.match(text)
            if not match:
                raise LanguageError(path, number, f"malformed line: {text!r}")
            if current is None:
                raise LanguageError(path, number, "a key before any [section]")
            key = match.group(1)
            if not KEY.match(key):
                raise LanguageError(path, number, f"malformed key: {key!r}")
            value = parse_value(path, number, match.group(2))
            place = f"{path.name}:{number}"
            if key.lower() in current.where:
                raise LanguageError(
                    path, number,
                    f"key {key!r} of section [{current.name}] is already set at "
                    f"{current.where[key.lower()]}")
            current.where[key.lower()] = place
            current.pairs.append((key, value))
    return list(sections.values())


def render(sections):
    out = []
    for index, section in enumerate(sections):
        if index:
            out.append("")
        out.append(f"[{section.name}]")
        out.extend(f'{key}="{value}"' for key, value in section.pairs)
    return NEWLINE.join(out) + NEWLINE


def shared_keys_report(language, sections, size):
    """In a file above 64000 bytes a key is looked up ignoring sections, so a
    key set in several sections with different texts answers with the first."""
    if size <= LARGE_FILE_SIZE:
        return
    seen = {}
    for section in sections:
        for key, value in section.pairs:
            first = seen.setdefault(key, (section.name, value))
            if first[1] != value:
                print(f"build_language: note: {language}.lng is {size} bytes, so "
                      f"{key!r} of [{section.name}] reads the text of [{first[0]}]",
                      file=sys.stderr)


def build(source, output, current):
    output.mkdir(parents=True, exist_ok=True)
    languages = sorted(p for p in source.iterdir() if p.is_dir())
    if not languages:
        raise LanguageError(source, 0, "no language folder")
    for folder in languages:
        sections = read_fragments(folder)
        data = render(sections).encode(ENCODING)
        shared_keys_report(folder.name, sections, len(data))
        (output / f"{folder.name}.lng").write_bytes(data)
    if current not in [p.name for p in languages]:
        raise LanguageError(source, 0, f"the start-up language {current!r} has no folder")
    setting = NEWLINE.join(["[Language]", f"CurrentLanguage={current}"]) + NEWLINE
    (output / "LangSetting.ini").write_bytes(setting.encode(ENCODING))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path,
                        help="folder with one sub-folder of fragments per language")
    parser.add_argument("--output", required=True, type=pathlib.Path,
                        help="the program's language folder to write")
    parser.add_argument("--current", default="Italiano",
                        help="language named in LangSetting.ini")
    args = parser.parse_args()
    try:
        build(args.source, args.output, args.current)
    except LanguageError as error:
        print(f"build_language: error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
