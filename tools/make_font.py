#!/usr/bin/python3
"""Makes "lerka1.ttf", the school cursive font of Velmorandi (face name Lerka1).

The font is a renamed copy of a free school cursive under the SIL Open Font
License 1.1:
  - preferred: Playwrite IT Moderna (Regular), from the npm package
    @fontsource/playwrite-it-moderna at a pinned version, fetched once with
    `npm pack` into the cache folder and checked against its pinned SHA-256;
  - otherwise: Ecolier court, from Debian's package fonts-ecolier-court.

Written beside the font, in the program's data folder:
  lerka1.ttf            the font, TrueType, every font name set to "Lerka1";
  lerka1-LICENSE.txt    what Lerka1 is made from, the changes, and the OFL text
                        with the original copyright;
  lerka1-credit.txt     two lines (UTF-8) for the message shown when the font is
                        installed: the author, then a blank and a contact.

usage: make_font.py --cache DIR --output DATA_DIR [--no-npm]
"""

import argparse
import hashlib
import io
import os
import pathlib
import shutil
import subprocess
import sys
import tarfile
import textwrap

from fontTools.ttLib import TTFont

FAMILY = "Lerka1"
FILE_NAME = "lerka1.ttf"

NPM_PACKAGE = "@fontsource/playwrite-it-moderna"
NPM_VERSION = "5.3.0"
NPM_TARBALL = f"fontsource-playwrite-it-moderna-{NPM_VERSION}.tgz"
NPM_SHA256 = "75a3144ff7499f11a43f2cfab88e5c374274c42e643bac4605b57502d462c058"
NPM_FONT_MEMBER = "package/files/playwrite-it-moderna-latin-400-normal.woff2"
NPM_LICENSE_MEMBER = "package/LICENSE"

DEBIAN_FONT = pathlib.Path("/usr/share/fonts/truetype/ecolier-court/Ecolier-court.ttf")
DEBIAN_COPYRIGHT = pathlib.Path("/usr/share/doc/fonts-ecolier-court/copyright")

NPM_TIMEOUT_SECONDS = 300


class Source:
    """One original font: its data, its licence text and how to credit it."""

    def __init__(self, font, licence, origin, credit, converted):
        self.font = font  # a fontTools TTFont
        self.converted = converted  # the original is not a TrueType file
        self.licence = licence  # the licence text as shipped with the original
        self.origin = origin  # where the original comes from, in a sentence
        self.credit = credit  # two lines: author; a blank and a contact


def log(message):
    print(f"make_font: {message}", file=sys.stderr)


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def fetch_npm_tarball(cache):
    """Returns the pinned tarball, fetching it only when it is not cached."""
    tarball = cache / NPM_TARBALL
    if tarball.exists() and sha256(tarball) == NPM_SHA256:
        return tarball
    if tarball.exists():
        log(f"warning: cached {tarball.name} does not match its pinned checksum; fetching again")
        tarball.unlink()
    npm = shutil.which("npm")
    if npm is None:
        log("npm is not available")
        return None
    cache.mkdir(parents=True, exist_ok=True)
    environment = dict(os.environ, npm_config_update_notifier="false",
                       npm_config_fund="false", npm_config_audit="false")
    command = [npm, "pack", f"{NPM_PACKAGE}@{NPM_VERSION}", "--silent",
               "--pack-destination", str(cache), "--cache", str(cache / "npm-cache"),
               "--fetch-retries", "1", "--fetch-timeout", "60000"]
    try:
        subprocess.run(command, check=True, timeout=NPM_TIMEOUT_SECONDS, env=environment,
                       stdout=subprocess.DEVNULL)
    except (OSError, subprocess.SubprocessError) as error:
        log(f"npm pack failed: {error}")
        return None
    if not tarball.exists():
        log(f"npm pack did not write {tarball.name}")
        return None
    if sha256(tarball) != NPM_SHA256:
        log(f"warning: {tarball.name} does not match its pinned checksum; not used")
        tarball.unlink()
        return None
    return tarball


def read_member(archive, name):
    member = archive.getmember(name)
    if not member.isfile():
        raise KeyError(name)
    return archive.extractfile(member).read()


def playwrite_source(cache):
    tarball = fetch_npm_tarball(cache)
    if tarball is None:
        return None
    try:
        with tarfile.open(tarball, "r:gz") as archive:
            font_data = read_member(archive, NPM_FONT_MEMBER)
            licence = read_member(archive, NPM_LICENSE_MEMBER).decode("utf-8")
    except (OSError, KeyError, tarfile.TarError, UnicodeDecodeError) as error:
        log(f"cannot read {tarball.name}: {error}")
        return None
    font = TTFont(io.BytesIO(font_data), recalcTimestamp=False)
    copyright_line = font["name"].getDebugName(0)
    # The package's licence file opens with the packager's attribution; the
    # font's own copyright notice is the one in the font.
    licence = licence.replace("Google Inc.\n", "", 1).lstrip("\n")
    licence = f"{copyright_line}\n\n{licence}"
    origin = (f'the font "Playwrite IT Moderna" (Regular, latin subset) as packaged by '
              f'Fontsource in the npm package {NPM_PACKAGE} {NPM_VERSION}')
    credit = ["Lerka1: carattere Playwrite IT Moderna di TypeTogether "
              "(The Playwrite Project Authors), licenza SIL OFL 1.1",
              " https://github.com/TypeTogether/Playwrite"]
    return Source(font, licence, origin, credit, converted=True)


def ecolier_source():
    if not DEBIAN_FONT.exists() or not DEBIAN_COPYRIGHT.exists():
        return None
    text = DEBIAN_COPYRIGHT.read_text(encoding="utf-8", errors="replace")
    start = text.find("Copyright (c)")
    licence = text[start:] if start >= 0 else text
    origin = ('the font "Ecolier court" by Jean-Marie Douteau, as packaged by Debian '
              '(fonts-ecolier-court)')
    credit = ["Lerka1: carattere Ecolier court di Jean-Marie Douteau, licenza SIL OFL 1.1",
              " jean-marie.douteau@laposte.net"]
    return Source(TTFont(str(DEBIAN_FONT), recalcTimestamp=False), licence, origin, credit,
                  converted=False)


def rename(font):
    """Gives the font the family Lerka1 in every platform's name records."""
    table = font["name"]
    version = table.getDebugName(5) or "Version 1.000"
    names = {1: FAMILY, 2: "Regular", 3: f"{FAMILY}-Regular;{version}", 4: FAMILY,
             6: FAMILY, 16: FAMILY, 17: "Regular"}
    table.removeNames(nameID=25)  # variations PostScript prefix, if any
    platforms = {(record.platformID, record.platEncID, record.langID) for record in table.names}
    platforms.add((3, 1, 0x409))
    for name_id, text in names.items():
        for platform_id, encoding_id, language_id in platforms:
            table.setName(text, name_id, platform_id, encoding_id, language_id)
    font.flavor = None  # TrueType, whatever the original's packaging


def reserved_names(licence):
    """The names that the licence header reserves, as written there."""
    header = licence.split("SIL OPEN FONT LICENSE", 1)[0]
    return [line.strip() for line in header.splitlines() if "Reserved Font Name" in line]


def licence_text(source):
    reserved = reserved_names(source.licence)
    if reserved:
        reserved_note = ("The original reserves these font names: " + " ".join(reserved) +
                         "\nAs the OFL asks of a Modified Version (condition 3), Lerka1 uses "
                         "none of them as its font name.")
    else:
        reserved_note = ("The original declares no Reserved Font Name. Lerka1 carries its own "
                         "name all the same, so it is never mistaken for the original.")
    return "\n".join([
        "Lerka1 (lerka1.ttf), the school cursive font of Velmorandi",
        "",
        textwrap.fill(f"Lerka1 is a Modified Version of {source.origin}.", 78),
        textwrap.fill(("Changes: converted from WOFF2 to TrueType and renamed: "
                       if source.converted else "Changes: renamed: ") +
                      "the family, full, PostScript, typographic and unique font names "
                      "are now Lerka1. The glyphs, metrics and layout features are those "
                      "of the original.", 78),
        "",
        textwrap.fill(reserved_note, 78, replace_whitespace=False),
        "",
        "Lerka1 is distributed under the SIL Open Font License, Version 1.1, like the",
        "original. The original's copyright notice and licence follow.",
        "",
        "-" * 59,
        "",
        source.licence.rstrip(),
        "",
    ])


def check_family(path):
    """Asks fontconfig (fc-scan) for the family of the written font."""
    fc_scan = shutil.which("fc-scan")
    if fc_scan is None:
        family = TTFont(str(path))["name"].getDebugName(1)
    else:
        family = subprocess.run([fc_scan, "--format", "%{family}", str(path)], check=True,
                                capture_output=True, text=True).stdout.strip()
    if family != FAMILY:
        raise RuntimeError(f"{path} has the family {family!r}, not {FAMILY!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", required=True, type=pathlib.Path,
                        help="folder that keeps the fetched original between builds")
    parser.add_argument("--output", required=True, type=pathlib.Path,
                        help="the program's data folder")
    parser.add_argument("--no-npm", action="store_true",
                        help="use the Debian font without trying the npm package")
    args = parser.parse_args()

    source = None if args.no_npm else playwrite_source(args.cache)
    if source is None:
        log("falling back to Ecolier court (fonts-ecolier-court)")
        source = ecolier_source()
    if source is None:
        log("error: no source font: neither the npm package nor fonts-ecolier-court is available")
        return 1

    rename(source.font)
    args.output.mkdir(parents=True, exist_ok=True)
    font_path = args.output / FILE_NAME
    source.font.save(str(font_path), reorderTables=True)
    (args.output / "lerka1-LICENSE.txt").write_text(licence_text(source), encoding="utf-8")
    (args.output / "lerka1-credit.txt").write_text("\n".join(source.credit) + "\n",
                                                   encoding="utf-8")
    try:
        check_family(font_path)
    except (RuntimeError, subprocess.CalledProcessError) as error:
        font_path.unlink(missing_ok=True)
        log(f"error: {error}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
