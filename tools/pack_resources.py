#!/usr/bin/env python3
"""Packs resources/ for the game: SVG becomes PNG, everything else is copied.

Usage: pack_resources.py <source folder> <packaged folder>
Only what changed is redone, and what lost its source is removed.
"""

import re
import shutil
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PNG_HEADER_SIZE = 33  # the signature and the IHDR chunk


def text_chunk(key, value):
    body = b"tEXt" + key.encode() + b"\0" + value.encode()
    return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))


def render(source, zoom):
    result = subprocess.run(["rsvg-convert", "--zoom", str(zoom), source], capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return result.stdout


def rasterise(source, target):
    """Writes the picture, with its borders and inline metrics as text chunks, and its half-size copy."""
    svg = source.read_text()
    if "feDropShadow" in svg:
        raise ValueError("feDropShadow is dropped by the rasteriser; use blur, offset and merge")
    root = re.search(r"<svg\b[^>]*>", svg)
    notes = re.findall(r'data-(border|inline)="([^"]*)"', root[0] if root else "")
    png = render(source, 1)
    half_copy(target).write_bytes(render(source, 0.5))
    chunks = b"".join(text_chunk(key, value) for key, value in notes)
    target.write_bytes(png[:PNG_HEADER_SIZE] + chunks + png[PNG_HEADER_SIZE:])


def half_copy(target):
    return target.with_suffix(".half.png")


def pack(source, target):
    """Returns an error message, or None."""
    if target.exists() and target.stat().st_mtime_ns > source.stat().st_mtime_ns:
        return None
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        if source.suffix == ".svg":
            rasterise(source, target)
        else:
            shutil.copyfile(source, target)
    except ValueError as error:
        return f"{source}: {error}"
    return None


def main(source_folder, packaged_folder):
    targets = {}
    for source in sorted(path for path in source_folder.rglob("*") if path.is_file()):
        name = source.relative_to(source_folder)
        targets[source] = packaged_folder / (name.with_suffix(".png") if name.suffix == ".svg" else name)

    listing = packaged_folder.with_suffix(".list")
    names = {str(target.relative_to(packaged_folder)) for target in targets.values()}
    for stale in set(listing.read_text().splitlines() if listing.exists() else []) - names:
        (packaged_folder / stale).unlink(missing_ok=True)
        half_copy(packaged_folder / stale).unlink(missing_ok=True)
    listing.write_text("\n".join(sorted(names)))

    with ThreadPoolExecutor() as pool:
        errors = [error for error in pool.map(pack, targets, targets.values()) if error]
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
