#!/usr/bin/python3
"""Checks the program's data folder as the build made it.

usage: check_assets.py DATA_DIR

Looks at what a person would notice or the program would trip on: language
files with every numbered text in both languages and sentence pieces that join
into sentences; answer sounds that are short, 16-bit, loud enough and not
clipped; the font named Lerka1 with its licence and credit; the two PDF
documents; the program's pictures. Prints every fault and fails when there is one.
"""

import pathlib
import re
import shutil
import subprocess
import sys
import wave
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont

# Every numbered text the program asks for.
CATALOGUE = (["0001", "0004", "0005", "0006"] + [f"{k:04d}" for k in range(7, 46)] +
             ["0051", "0052"] + [f"{k:04d}" for k in range(59, 106) if k != 103] +
             ["9996", "9997", "9998", "9999"])
STEMS = [f"{k:04d}" for k in range(7, 41)]  # the program adds their blanks
# Stems of the parts 1 to 6: "Colora la lodrina" shows its sentences with the
# letter case of the file, so they start with a capital.
CAPITALISED = [f"{k:04d}" for k in list(range(7, 12)) + list(range(26, 33))]
# Texts that a colour name or the date follows directly: they end with a blank.
ENDS_WITH_BLANK = ["0074"] + [f"{k:04d}" for k in range(82, 91)] + ["0092"]
WINDOW_KEYS = {
    "FormAvvio": ["FormAvvio.Caption", "Label2(0).Caption", "Label2(1).Caption"],
    "FormMenu": ([f"Command1({i}).Caption" for i in range(9)] +
                 [f"Image1({i}).ToolTipText" for i in range(9)] +
                 ["FormMenu.Caption", "Combo1.ToolTipText", "mnuConfigura.Caption",
                  "mnuEserciziEseguiti.Caption", "mnuInfo.Caption", "mnuDocum.Caption",
                  "mnuAbout.Caption", "mnuLanguages.Caption"]),
    "FormInfo": ["FormInfo.Caption", "Command1.Caption"],
}
PICTURES = ["avvio.svg", "pulsante-avvio.svg", "puntatore.svg", "info.svg", "velmorandi.svg"] + \
           [f"voce{i}.svg" for i in range(9)]

faults = []


def fault(message):
    faults.append(message)


def read_language(path):
    data = path.read_bytes()
    if re.search(rb"(?<!\r)\n", data):
        fault(f"{path.name}: a line does not end with CR LF")
    sections = {}
    current = None
    for line in data.decode("cp1252").split("\r\n"):
        if not line:
            continue
        if line.startswith("["):
            current = sections.setdefault(line.strip("[]"), {})
            continue
        match = re.fullmatch(r'([^=]+)="(.*)"', line)
        if match is None or current is None:
            fault(f"{path.name}: malformed line {line!r}")
            continue
        current[match.group(1)] = match.group(2)
    return sections


def check_languages(data):
    folder = data / "lngLodrine"
    setting = (folder / "LangSetting.ini").read_bytes()
    if setting != b"[Language]\r\nCurrentLanguage=Italiano\r\n":
        fault(f"LangSetting.ini holds {setting!r}")
    for language in ["Italiano", "English"]:
        sections = read_language(folder / f"{language}.lng")
        strings = sections.get("Strings", {})
        missing = [key for key in CATALOGUE if not strings.get(key)]
        extra = sorted(set(strings) - set(CATALOGUE))
        if missing or extra:
            fault(f"{language}: texts missing {missing}, not in the catalogue {extra}")
        for key in STEMS:
            text = strings.get(key, "")
            if text != text.strip() or "  " in text:
                fault(f"{language}: sentence piece {key} has stray blanks: {text!r}")
        for key in CAPITALISED:
            if not strings.get(key, " ")[0].isupper():
                fault(f"{language}: {key} starts a sentence shown as written: {strings.get(key)!r}")
        for key in ENDS_WITH_BLANK:
            if not strings.get(key, "").endswith(" "):
                fault(f"{language}: {key} must end with a blank: {strings.get(key)!r}")
        for window, keys in WINDOW_KEYS.items():
            texts = sections.get(window, {})
            for key in keys:
                if not texts.get(key):
                    fault(f"{language}: [{window}] {key} is missing")
        if language == "Italiano":
            check_italian_sentences(strings)


def check_italian_sentences(strings):
    """A few sentences as the exercises join them, with the default colour names."""
    stem = {k: strings.get(k, "") for k in CATALOGUE}
    sentences = {
        "Vero o falso": stem["0007"] + " " + "rosso",
        "Vero o falso, doppia": stem["0028"] + " verde" + " " + stem["0020"] + " " + stem["0017"],
        "Uguale - diverso": stem["0008"] + " " + " " + stem["0024"],
        "Insiemi 3": stem["0082"] + stem["0010"] + " rossa" + " " + stem["0038"] + " " +
                     stem["0039"] + " " + stem["0008"] + " verdi",
        "Insiemi 4": stem["0083"] + stem["0011"] + " giallo" + " " + stem["0038"] + " " +
                     stem["0009"] + " blu" + ", " + " " + stem["0037"],
    }
    expected = {
        "Vero o falso": "il tetto è rosso",
        "Vero o falso, doppia": "il tetto non è verde e non c'è il fumo",
        "Uguale - diverso": "le pareti sono  diverse",
        "Insiemi 3": "la lodrina sta nell'insieme se la porta è rossa oppure se le pareti sono verdi",
        "Insiemi 4": "è vera una sola cosa: il gradino è giallo oppure le finestre sono blu,  "
                     "ma non tutte e due",
    }
    # The exercises put a sentence in small letters with a capital first letter.
    for name, sentence in sentences.items():
        if sentence.lower() != expected[name]:
            fault(f"Italiano: {name} reads {sentence!r}")


def check_sounds(data):
    for folder, least in [("si", 4), ("no", 3)]:
        files = sorted((data / "suoni" / folder).glob("*.wav"))
        names = sorted(int(f.stem) for f in files if f.stem.isdigit())
        if len(files) < least or names != list(range(1, len(files) + 1)):
            fault(f"suoni/{folder}: {len(files)} files, not numbered 1..n from 1")
        for path in files:
            check_wave(path, f"suoni/{folder}/{path.name}")


def check_wave(path, name):
    with wave.open(str(path)) as sound:
        channels, width, rate, frames = (sound.getnchannels(), sound.getsampwidth(),
                                         sound.getframerate(), sound.getnframes())
        samples = sound.readframes(frames)
    if width != 2 or channels not in (1, 2) or rate not in (22050, 44100):
        fault(f"{name}: {channels} channels, {8 * width} bits, {rate} Hz")
        return
    seconds = frames / rate
    values = memoryview(samples).cast("h")
    peak = max(abs(v) for v in values) / 32768 if len(values) else 0
    if not 0.2 <= seconds < 1.5:
        fault(f"{name}: {seconds:.2f} s long")
    if not 0.4 <= peak < 0.99:
        fault(f"{name}: peak {peak:.3f} (not normalised, or clipped)")


def check_font(data):
    font = TTFont(str(data / "lerka1.ttf"))
    for name_id in (1, 4, 6, 16):
        if font["name"].getDebugName(name_id) != "Lerka1":
            fault(f"lerka1.ttf: name {name_id} is {font['name'].getDebugName(name_id)!r}")
    licence = (data / "lerka1-LICENSE.txt").read_text(encoding="utf-8")
    if "SIL OPEN FONT LICENSE" not in licence or "Copyright" not in licence:
        fault("lerka1-LICENSE.txt lacks the OFL text or the original copyright")
    credit = (data / "lerka1-credit.txt").read_text(encoding="utf-8").splitlines()
    if len(credit) != 2 or not credit[0] or not credit[1].startswith(" "):
        fault(f"lerka1-credit.txt: {credit!r} is not an author line and a blank-led contact")


def check_documents(data):
    for name, least_pages, words in [("velmorandi.pdf", 8, ["scansione", "Insiemi", "Invio"]),
                                     ("documento.pdf", 2, ["Licenza", "garanzia"])]:
        path = data / name
        if not path.read_bytes().startswith(b"%PDF"):
            fault(f"{name} is not a PDF")
            continue
        if shutil.which("pdfinfo") is None or shutil.which("pdftotext") is None:
            continue
        info = subprocess.run(["pdfinfo", str(path)], capture_output=True, text=True).stdout
        pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
        if "A4" not in info or pages < least_pages:
            fault(f"{name}: {pages} pages, {re.search(r'Page size:.*', info).group(0)}")
        text = subprocess.run(["pdftotext", str(path), "-"], capture_output=True,
                              text=True).stdout
        for word in words:
            if word not in text:
                fault(f"{name} does not mention {word!r}")


def check_pictures(data):
    for name in PICTURES:
        root = ElementTree.parse(data / "immagini" / name).getroot()
        if not root.get("viewBox"):
            fault(f"immagini/{name} has no viewBox")
    box = ElementTree.parse(data / "immagini" / "puntatore.svg").getroot().get("viewBox")
    if box != "0 0 32 32":
        fault(f"immagini/puntatore.svg has the viewBox {box!r}")


def main():
    data = pathlib.Path(sys.argv[1])
    for check in (check_languages, check_sounds, check_font, check_documents, check_pictures):
        try:
            check(data)
        except (OSError, KeyError, ValueError, AttributeError, ElementTree.ParseError,
                wave.Error) as error:
            fault(f"{check.__name__}: {error}")
    for message in faults:
        print(f"check_assets: {message}", file=sys.stderr)
    print(f"check_assets: {len(faults)} faults in {data}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
