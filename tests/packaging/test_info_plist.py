#!/usr/bin/env python3
"""Reads the macOS bundle's generated Info.plist as the Finder would, and checks that a .FA1
file, in any letter case, leads to the application: a document type it owns, whose content type
the bundle exports with the .FA1 extension and the MIME type the desktop files use.

Usage: test_info_plist.py INFO_PLIST VERSION MIME_XML
"""
import plistlib
import sys
import unittest
import xml.etree.ElementTree as ElementTree

PLIST, VERSION, MIME_XML = sys.argv[1:4]
MIME_NAMESPACE = "{http://www.freedesktop.org/standards/shared-mime-info}"


def read_plist():
    with open(PLIST, "rb") as file:
        return plistlib.load(file)


def desktop_mime_type():
    root = ElementTree.parse(MIME_XML).getroot()
    return root.find(MIME_NAMESPACE + "mime-type").get("type")


class InfoPlistTest(unittest.TestCase):
    def setUp(self):
        self.plist = read_plist()

    def test_names_the_bundle_as_the_desktop_files_do(self):
        self.assertEqual(self.plist["CFBundleIdentifier"], "io.hobwright.RecipeManager")
        self.assertEqual(self.plist["CFBundleExecutable"], "hobwright")
        self.assertEqual(self.plist["CFBundlePackageType"], "APPL")
        self.assertEqual(self.plist["CFBundleShortVersionString"], VERSION)
        self.assertTrue(self.plist["CFBundleIconFile"].endswith(".icns"))

    def test_a_recipe_file_opens_in_the_application(self):
        exported = {declaration["UTTypeIdentifier"]: declaration
                    for declaration in self.plist["UTExportedTypeDeclarations"]}
        owned = [document for document in self.plist["CFBundleDocumentTypes"]
                 if document.get("LSHandlerRank") == "Owner"]
        self.assertEqual(len(owned), 1)
        document = owned[0]
        self.assertEqual(document["CFBundleTypeRole"], "Editor")
        (content_type,) = document["LSItemContentTypes"]
        self.assertIn(content_type, exported, "the document's type is not exported")
        declaration = exported[content_type]
        self.assertIn("public.data", declaration["UTTypeConformsTo"])
        tags = declaration["UTTypeTagSpecification"]
        extensions = tags["public.filename-extension"]
        self.assertIn("FA1", extensions)
        self.assertTrue(all(extension.lower() == "fa1" for extension in extensions))
        self.assertEqual(tags["public.mime-type"], [desktop_mime_type()])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
