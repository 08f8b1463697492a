#!/usr/bin/env python3
"""The installer's tables as msidump exports them, checked for what Windows'
validation (ICE) would find and wixl does not check: every reference
resolves, every component belongs to a feature and has a unique GUID, a
per-user package keeps each key path in HKCU and removes each folder it
makes in the profile, writes nothing under HKLM, marks its components
64-bit in a 64-bit package, sequences its files within its media, needs no
elevation, and refuses a downgrade with a message.
Each check is also shown to fire on a copy of the tables with one fault
put in.

usage: MsiTablesTest.py PACKAGE.msi
"""
import copy
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PROFILE_FOLDERS = {"LocalAppDataFolder", "AppDataFolder", "ProgramMenuFolder",
                   "StartMenuFolder", "DesktopFolder", "PersonalFolder", "StartupFolder"}
GUID = re.compile(r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")
ROOT_HKCU, ROOT_HKLM = "1", "2"
ATTR_REGISTRY_KEY_PATH, ATTR_64BIT = 4, 256
UPGRADE_ONLY_DETECT, UPGRADE_MIN_INCLUSIVE, UPGRADE_MAX_INCLUSIVE = 2, 256, 512


def read_tables(msi):
    """{table: [row as {column: value}]} from msidump's .idt files."""
    tables = {}
    with tempfile.TemporaryDirectory() as folder:
        # Binary columns (the icon) land in the current directory.
        subprocess.run(["msidump", "-t", "-d", folder, os.path.abspath(msi)], check=True,
                       stdout=subprocess.DEVNULL, cwd=folder)
        for idt in Path(folder).glob("*.idt"):
            lines = idt.read_bytes().decode("cp1252").split("\r\n")
            columns = lines[0].split("\t")
            tables[idt.stem] = [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]
    return tables


def column(tables, table, name):
    return {row[name] for row in tables.get(table, [])}


def directory_ancestors(tables, directory):
    parents = {row["Directory"]: row["Directory_Parent"] for row in tables["Directory"]}
    seen = []
    while directory and directory not in seen:
        seen.append(directory)
        directory = parents.get(directory, "")
    return seen


def check(tables):
    """The faults found, as sentences; none for a good package."""
    faults = []
    summary = {row["PropertyId"]: row["Value"] for row in tables["_SummaryInformation"]}
    properties = {row["Property"]: row["Value"] for row in tables["Property"]}

    references = [
        ("Component", "Directory_", "Directory", "Directory"),
        ("File", "Component_", "Component", "Component"),
        ("FeatureComponents", "Feature_", "Feature", "Feature"),
        ("FeatureComponents", "Component_", "Component", "Component"),
        ("Registry", "Component_", "Component", "Component"),
        ("RemoveFile", "Component_", "Component", "Component"),
        ("RemoveFile", "DirProperty", "Directory", "Directory"),
        ("Shortcut", "Component_", "Component", "Component"),
        ("Shortcut", "Directory_", "Directory", "Directory"),
        ("Shortcut", "Icon_", "Icon", "Name"),
        ("Directory", "Directory_Parent", "Directory", "Directory"),
    ]
    for table, name, target, key in references:
        known = column(tables, target, key)
        for row in tables.get(table, []):
            if row[name] and row[name] not in known:
                faults.append(f"{table}.{name} {row[name]} is not in {target}")
    for name in ("ARPPRODUCTICON",):
        if name in properties and properties[name] not in column(tables, "Icon", "Name"):
            faults.append(f"{name} {properties[name]} is not in Icon")

    for name in ("ProductCode", "ProductName", "ProductVersion", "Manufacturer", "UpgradeCode",
                 "ProductLanguage"):
        if not properties.get(name):
            faults.append(f"property {name} is missing")
    if not re.fullmatch(r"\d{1,3}\.\d{1,3}\.\d{1,5}", properties.get("ProductVersion", "")):
        faults.append(f"ProductVersion {properties.get('ProductVersion')} is not major.minor.build")

    if not summary.get("7", "").startswith("x64;"):
        faults.append(f"the package is not for x64 (template {summary.get('7')})")
    word_count = int(summary.get("15", "0"))
    if not word_count & 8:
        faults.append("the package asks for elevation (word count lacks 8)")
    if "ALLUSERS" in properties:
        faults.append(f"ALLUSERS is set ({properties['ALLUSERS']}): not a per-user package")

    in_feature = column(tables, "FeatureComponents", "Component_")
    guids = {}
    registry = {row["Registry"]: row for row in tables.get("Registry", [])}
    for component in tables["Component"]:
        name = component["Component"]
        if name not in in_feature:
            faults.append(f"component {name} belongs to no feature")
        guid = component["ComponentId"]
        if not GUID.match(guid):
            faults.append(f"component {name} has no valid GUID ({guid})")
        elif guid in guids:
            faults.append(f"components {guids[guid]} and {name} share the GUID {guid}")
        guids[guid] = name
        attributes = int(component["Attributes"])
        if not attributes & ATTR_64BIT:
            faults.append(f"component {name} is not 64-bit")
        key = registry.get(component["KeyPath"])
        if not (attributes & ATTR_REGISTRY_KEY_PATH and key and key["Component_"] == name
                and key["Root"] == ROOT_HKCU):
            faults.append(f"component {name} has no HKCU value of its own as key path")

    for row in tables.get("Registry", []):
        if row["Root"] == ROOT_HKLM:
            faults.append(f"registry value {row['Key']}\\{row['Name']} is under HKLM")

    removed = {row["DirProperty"] for row in tables.get("RemoveFile", [])
               if not row["FileName"] and row["InstallMode"] in ("2", "3")}
    for row in tables["Directory"]:
        made = row["DefaultDir"] not in (".", "SourceDir")
        in_profile = PROFILE_FOLDERS & set(directory_ancestors(tables, row["Directory"]))
        if made and in_profile and row["Directory"] not in removed:
            faults.append(f"folder {row['Directory']} in the profile is not removed on uninstall")

    sequences = sorted(int(row["Sequence"]) for row in tables.get("File", []))
    if sequences != list(range(1, len(sequences) + 1)):
        faults.append("file sequences are not 1 to N")
    last = max((int(row["LastSequence"]) for row in tables.get("Media", [])), default=0)
    if sequences and sequences[-1] > last:
        faults.append(f"file {sequences[-1]} lies beyond the last medium's sequence {last}")

    upgrade = properties.get("UpgradeCode")
    version = properties.get("ProductVersion")
    rows = [row for row in tables.get("Upgrade", []) if row["UpgradeCode"] == upgrade]
    removes_older = [row for row in rows if row["VersionMax"] == version
                     and not int(row["Attributes"]) & (UPGRADE_ONLY_DETECT | UPGRADE_MAX_INCLUSIVE)]
    finds_newer = [row for row in rows if row["VersionMin"] == version
                   and int(row["Attributes"]) & UPGRADE_ONLY_DETECT
                   and not int(row["Attributes"]) & UPGRADE_MIN_INCLUSIVE]
    if not removes_older:
        faults.append("no upgrade row removes older versions")
    if "RemoveExistingProducts" not in column(tables, "InstallExecuteSequence", "Action"):
        faults.append("RemoveExistingProducts is not sequenced")
    conditions = {row["Condition"]: row["Description"] for row in tables.get("LaunchCondition", [])}
    if not any(conditions.get(f"NOT {row['ActionProperty']}") for row in finds_newer):
        faults.append("no launch condition with a message refuses a newer installed version")
    return faults


def fault_cases(tables):
    """(what is broken, the tables with it, words of the expected complaint)."""
    def broken(change):
        copied = copy.deepcopy(tables)
        change(copied)
        return copied

    def first(table, **match):
        return lambda t: next(r for r in t[table] if all(r[k] == v for k, v in match.items()))

    component = tables["Component"][0]["Component"]
    return [
        ("a folder without RemoveFolder",
         broken(lambda t: t["RemoveFile"].pop()), "is not removed on uninstall"),
        ("a component out of every feature",
         broken(lambda t: t["FeatureComponents"].pop()), "belongs to no feature"),
        ("two components, one GUID",
         broken(lambda t: t["Component"][1].update(ComponentId=t["Component"][0]["ComponentId"])),
         "share the GUID"),
        ("a file as key path",
         broken(lambda t: first("Component", Component=component)(t).update(
             KeyPath=t["File"][0]["File"], Attributes="256")), "as key path"),
        ("a 32-bit component",
         broken(lambda t: first("Component", Component=component)(t).update(Attributes="4")),
         "is not 64-bit"),
        ("a value under HKLM",
         broken(lambda t: t["Registry"][0].update(Root=ROOT_HKLM)), "under HKLM"),
        ("a file beyond the medium",
         broken(lambda t: t["Media"][0].update(LastSequence="1")), "beyond the last medium"),
        ("a file in a folder the package lacks",
         broken(lambda t: t["Component"][0].update(Directory_="NoSuchFolder")), "is not in Directory"),
        ("a per-machine package",
         broken(lambda t: t["Property"].append({"Property": "ALLUSERS", "Value": "1"})),
         "not a per-user package"),
        ("elevation asked for",
         broken(lambda t: first("_SummaryInformation", PropertyId="15")(t).update(Value="2")),
         "asks for elevation"),
        ("a downgrade let through",
         broken(lambda t: t.update(LaunchCondition=[
             r for r in t["LaunchCondition"] if "DOWNGRADE" not in r["Condition"]])),
         "refuses a newer installed version"),
    ]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: MsiTablesTest.py PACKAGE.msi")
    tables = read_tables(sys.argv[1])
    failures = [f"FAIL: {fault}" for fault in check(tables)]
    for what, broken, words in fault_cases(tables):
        if not any(words in fault for fault in check(broken)):
            failures.append(f"FAIL: {what} goes unnoticed")
    for line in failures:
        print(line, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("all passed")


if __name__ == "__main__":
    main()
