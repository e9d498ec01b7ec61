#!/usr/bin/env python3
"""Checks that every language the program speaks (translations/hobwright_<code>.ts) also speaks in
what the desktop shows before the program starts: the desktop entry's name, generic name, comment
and keywords, the metainfo's name, summary, description and screenshot caption, the MIME type's
comment, and both manual pages, installed under share/man/<code>/man1 as the English ones are.
Adding a language without these fails here, naming what is missing.

Usage: test_translated_desktop_files.py SOURCE_DIR BUILD_DIR CMAKE
"""
import glob
import gzip
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE_DIR, BUILD_DIR, CMAKE = sys.argv[1:4]
DESKTOP_ID = "io.hobwright.RecipeManager"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
MIME_NAMESPACE = "{http://www.freedesktop.org/standards/shared-mime-info}"
PAGES = ("hobwright.1", "hobwright-cli.1")


def languages():
    names = glob.glob(os.path.join(SOURCE_DIR, "translations", "hobwright_*.ts"))
    return sorted(re.fullmatch(r"hobwright_(.+)\.ts", os.path.basename(name)).group(1)
                  for name in names)


def desktop_entry(path):
    """The keys of the [Desktop Entry] group, "Name[de]" as written."""
    entries, group = {}, None
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
            elif group == "Desktop Entry" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entries[key.strip()] = value.strip()
    return entries


def by_language(elements, language):
    """The texts of the elements in one language; None for the untranslated ones."""
    return [" ".join("".join(element.itertext()).split()) for element in elements
            if element.get(XML_LANG) == language]


def manual_page_lines(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8") as file:
        return file.read().splitlines()


def name_line(lines):
    """The line after the first section heading: "hobwright \\- what it does"."""
    headings = [index for index, line in enumerate(lines) if line.startswith(".SH")]
    return lines[headings[0] + 1]


def title_program_and_version(lines, program):
    title = next(line for line in lines if line.startswith(".TH"))
    return re.search(f'"({re.escape(program)} [^"]*)"', title).group(1)


def macro_count(lines, macro):
    return sum(1 for line in lines if line.split(" ", 1)[0] == macro)


class TranslatedDesktopFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.languages = languages()
        if not cls.languages:
            raise RuntimeError(f"no translations/hobwright_*.ts in {SOURCE_DIR}")
        cls.install = tempfile.TemporaryDirectory()
        subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", cls.install.name],
                       check=True, stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        cls.install.cleanup()

    def installed(self, *parts):
        return os.path.join(self.install.name, "share", *parts)

    def test_the_installed_desktop_entry_speaks_every_language(self):
        entry = desktop_entry(self.installed("applications", DESKTOP_ID + ".desktop"))
        english_keywords = set(filter(None, entry["Keywords"].split(";")))
        for language in self.languages:
            with self.subTest(language=language):
                # The name is the product's own: given for each language, the same or not.
                self.assertTrue(entry.get(f"Name[{language}]"), f"Name[{language}] is missing")
                for key in ("GenericName", "Comment"):
                    translated = entry.get(f"{key}[{language}]")
                    self.assertTrue(translated, f"{key}[{language}] is missing")
                    self.assertNotEqual(translated, entry[key], f"{key}[{language}] is English")
                keywords = set(filter(None, entry.get(f"Keywords[{language}]", "").split(";")))
                self.assertGreater(keywords - english_keywords, set(),
                                   f"Keywords[{language}] has no word of its own")
                self.assertLessEqual(english_keywords, keywords,
                                     f"Keywords[{language}] lacks English keywords")

    def test_the_installed_metainfo_speaks_every_language(self):
        root = ElementTree.parse(self.installed("metainfo", DESKTOP_ID + ".metainfo.xml")).getroot()
        english_summary = by_language(root.findall("summary"), None)
        paragraphs = root.findall("description/p")
        captions = root.findall("screenshots/screenshot/caption")
        for language in self.languages:
            with self.subTest(language=language):
                self.assertEqual(len(by_language(root.findall("name"), language)), 1,
                                 f"<name xml:lang=\"{language}\"> is missing")
                summary = by_language(root.findall("summary"), language)
                self.assertEqual(len(summary), 1, f"<summary xml:lang=\"{language}\"> is missing")
                self.assertNotEqual(summary, english_summary)
                for english in (paragraphs, captions):
                    translated = by_language(english, language)
                    self.assertEqual(len(translated), len(by_language(english, None)),
                                     f"a paragraph or caption lacks its {language} translation")
                    self.assertFalse(set(translated) & set(by_language(english, None)))

    def test_the_installed_mime_type_speaks_every_language(self):
        root = ElementTree.parse(self.installed("mime", "packages", DESKTOP_ID + ".xml")).getroot()
        comments = root.findall(f"{MIME_NAMESPACE}mime-type/{MIME_NAMESPACE}comment")
        english = by_language(comments, None)
        for language in self.languages:
            with self.subTest(language=language):
                translated = by_language(comments, language)
                self.assertEqual(len(translated), 1,
                                 f"<comment xml:lang=\"{language}\"> is missing")
                self.assertNotEqual(translated, english)

    def test_every_language_has_both_manual_pages_whole(self):
        for page in PAGES:
            english = manual_page_lines(self.installed("man", "man1", page + ".gz"))
            program = page[:-len(".1")]
            for language in self.languages:
                with self.subTest(language=language, page=page):
                    path = self.installed("man", language, "man1", page + ".gz")
                    self.assertTrue(os.path.exists(path), f"{path} is not installed")
                    lines = manual_page_lines(path)
                    self.assertEqual(title_program_and_version(lines, program),
                                     title_program_and_version(english, program))
                    self.assertTrue(name_line(lines).startswith(program + " \\- "))
                    self.assertNotEqual(name_line(lines), name_line(english),
                                        "the NAME line is English")
                    # Whole: the same sections and the same items (options, commands, statuses).
                    for macro in (".SH", ".TP"):
                        self.assertEqual(macro_count(lines, macro), macro_count(english, macro),
                                         f"{macro} lines differ from the English page")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
