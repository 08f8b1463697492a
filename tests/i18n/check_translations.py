#!/usr/bin/env python3
"""Checks the window's translations against the sources.

Each i18n/*.ts file is brought up to date with the sources in a scratch
folder, as scripts/update-translations would; the result must hold no
unfinished entry (a text new in the sources, or one left untranslated), no
vanished one (a text the sources lost), and every translation must keep its
source's placeholders and its mnemonic. Prints each fault; exits 1 on any.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?\d|%n")
# A mnemonic: one & before a character that is not another &.
MNEMONIC = re.compile(r"(?<!&)&(?!&)(\S)")


def mnemonic(text):
    found = MNEMONIC.search(text.replace("&&", ""))
    return found.group(1) if found else None


def faults_of(ts_path):
    faults = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts_path.name}: {name}: {source!r}"
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                faults.append(f"{where}: no longer in the sources")
                continue
            text = translation.text or ""
            if kind == "unfinished" or (source and not text):
                faults.append(f"{where}: not translated")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f"{where}: placeholders differ in {text!r}")
            if (mnemonic(source) is None) != (mnemonic(text) is None):
                faults.append(f"{where}: mnemonic kept or added wrongly in {text!r}")
    return faults


def main(root, lupdate):
    root = Path(root)
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in sorted((root / "i18n").glob("px520_*.ts")):
            copy = Path(scratch) / ts.name
            shutil.copy(ts, copy)
            copies.append(copy)
        if not copies:
            print("no translations in i18n/")
            return 1
        # The same call as scripts/update-translations, keeping what
        # vanished so that it shows.
        subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-source-language", "en",
             "-tr-function-alias", "QT_TRANSLATE_NOOP+=translatable", "-I", str(root)]
            + [str(root / d) for d in ("app", "window", "dialogs", "fleet", "model", "link", "rules")]
            + ["-ts"] + [str(c) for c in copies],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        faults = [f for copy in copies for f in faults_of(copy)]
    for fault in faults:
        print(fault)
    print(f"{len(copies)} translations checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
