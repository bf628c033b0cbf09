"""Tests of tools/build_language.py: what it writes and what it refuses."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "build_language.py"


class BuildLanguageTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        self.source = self.root / "lngLodrine"
        self.output = self.root / "out"

    def tearDown(self):
        self.folder.cleanup()

    def fragment(self, language, name, text):
        folder = self.source / language
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(text, encoding="utf-8")

    def run_script(self):
        return subprocess.run([sys.executable, str(SCRIPT), "--source", str(self.source),
                               "--output", str(self.output), "--current", "Italiano"],
                              capture_output=True, text=True)

    def test_fragments_are_joined_in_name_order_as_windows_1252_with_crlf(self):
        self.fragment("Italiano", "10-FormMenu.ini",
                      '[FormMenu]\nCommand1(2).Caption = "Uguali - 1°"\n')
        self.fragment("Italiano", "00-Strings.ini",
                      '; comment\n[Strings]\n0007="il tetto è"\n0082="se "\n')
        self.fragment("Italiano", "20-More.ini", '[formmenu]\nCombo1.ToolTipText=""\n')
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stderr)
        data = (self.output / "Italiano.lng").read_bytes()
        self.assertEqual(data.decode("cp1252"),
                         '[Strings]\r\n0007="il tetto è"\r\n0082="se "\r\n\r\n'
                         '[FormMenu]\r\nCommand1(2).Caption="Uguali - 1°"\r\n'
                         'Combo1.ToolTipText=""\r\n')
        self.assertEqual((self.output / "LangSetting.ini").read_bytes(),
                         b"[Language]\r\nCurrentLanguage=Italiano\r\n")

    def test_faults_stop_the_build_and_name_the_place(self):
        cases = {
            "character outside Windows-1252": ('[Strings]\n0001="ok"\n0002="a → b"\n', ":3:"),
            "line without a value": ("[Strings]\n0001\n", ":2:"),
            "value without quotes": ("[Strings]\n0001=testo\n", ":2:"),
            "value with one quote": ('[Strings]\n0001="testo\n', ":2:"),
            "key in quotes": ('[Strings]\n"0001"="testo"\n', ":2:"),
            "key before a section": ('0001="testo"\n[Strings]\n', ":1:"),
            "duplicate key": ('[Strings]\n0001="a"\n0001="b"\n', ":3:"),
            "duplicate key in another case": ('[S]\nLabel1.Caption="a"\nlabel1.caption="b"\n', ":3:"),
            "value longer than the program reads": ('[Strings]\n0001="' + "x" * 512 + '"\n', ":2:"),
        }
        for name, (text, place) in cases.items():
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                self.fragment("Italiano", "00-Strings.ini", text)
                result = self.run_script()
                self.assertEqual(result.returncode, 1, name)
                self.assertIn("00-Strings.ini" + place, result.stderr)
                self.assertFalse((self.output / "Italiano.lng").exists())

    def test_duplicate_key_across_fragments_of_one_section_is_refused(self):
        self.fragment("English", "00-Strings.ini", '[Strings]\n0001="a"\n')
        self.fragment("English", "50-Strings.ini", '[STRINGS]\n0001="b"\n')
        self.fragment("Italiano", "00-Strings.ini", '[Strings]\n0001="a"\n')
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertIn("50-Strings.ini:2:", result.stderr)
        self.assertIn("00-Strings.ini:2", result.stderr)

    def test_same_key_in_two_sections_is_allowed(self):
        self.fragment("Italiano", "00-A.ini", '[FormEs1]\nLabel1.Caption="a"\n')
        self.fragment("Italiano", "01-B.ini", '[FormEs2]\nLabel1.Caption="b"\n')
        self.assertEqual(self.run_script().returncode, 0)


if __name__ == "__main__":
    unittest.main()
