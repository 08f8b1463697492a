#!/usr/bin/env python3
"""Writes the WiX fragment that installs every file of a folder (the unpacked
ZIP) into INSTALLDIR, keeping its subfolders: component group InstalledFiles.

One component per folder holds the folder's files. Its key path is a value
under HKCU\\Software\\px520\\Installer (files in a user's profile cannot be key
paths of a per-user package), and it removes its folder on uninstall. Its
GUID follows from the folder's path and the names of its files, so it stays
while the folder holds the same files and changes when they change, as
component rules ask.

Sources are named relative to the current directory, where wixl, which
takes no absolute ones, must run too.

usage: wxs-files.py FOLDER > files.wxs
"""
import hashlib
import os
import re
import sys
import uuid
from xml.sax.saxutils import quoteattr

# Fixed for good: the components of earlier packages are found by it.
NAMESPACE = uuid.UUID("7F03FAC5-20D8-4671-B88C-426DB3615D5B")


def ident(kind, relative):
    """A WiX identifier for a path: readable, unique, within 72 characters."""
    readable = re.sub(r"[^A-Za-z0-9_.]", "_", relative)[:40]
    digest = hashlib.sha1(relative.encode()).hexdigest()[:10]
    return f"{kind}_{readable}_{digest}"


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: wxs-files.py FOLDER > files.wxs")
    root = os.path.relpath(sys.argv[1])
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           "<!-- Written by packaging/windows/wxs-files.py; not edited by hand. -->",
           '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
           "  <Fragment>",
           '    <DirectoryRef Id="INSTALLDIR">']
    components = []

    def folder(path, relative, depth):
        pad = "  " * depth
        entries = sorted(os.listdir(path))
        files = [e for e in entries if os.path.isfile(os.path.join(path, e))]
        folders = [e for e in entries if os.path.isdir(os.path.join(path, e))]
        others = [e for e in entries if e not in files and e not in folders]
        if others:
            sys.exit(f"wxs-files.py: neither file nor folder: {others}")
        if not files and not folders:
            sys.exit(f"wxs-files.py: empty folder {relative or '.'}")
        key = relative or "."
        component = ident("c", key)
        guid = uuid.uuid5(NAMESPACE, key + "\n" + "\n".join(files))
        components.append(component)
        out.append(f'{pad}<Component Id="{component}" Guid="{str(guid).upper()}" Win64="yes">')
        for name in files:
            source = os.path.join(path, name)
            out.append(f'{pad}  <File Id="{ident("f", os.path.join(relative, name))}" '
                       f"Name={quoteattr(name)} Source={quoteattr(source)} />")
        out.append(f'{pad}  <RegistryValue Root="HKCU" Key="Software\\px520\\Installer\\Folders" '
                   f'Name={quoteattr(key)} Type="integer" Value="{len(files)}" KeyPath="yes" />')
        out.append(f'{pad}  <RemoveFolder Id="{ident("r", key)}" On="uninstall" />')
        out.append(f"{pad}</Component>")
        for name in folders:
            sub = os.path.join(relative, name) if relative else name
            out.append(f'{pad}<Directory Id="{ident("d", sub)}" Name={quoteattr(name)}>')
            folder(os.path.join(path, name), sub, depth + 1)
            out.append(f"{pad}</Directory>")

    folder(root, "", 3)
    out.append("    </DirectoryRef>")
    out.append('    <ComponentGroup Id="InstalledFiles">')
    out.extend(f'      <ComponentRef Id="{c}" />' for c in components)
    out.append("    </ComponentGroup>")
    out.append("  </Fragment>")
    out.append("</Wix>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
