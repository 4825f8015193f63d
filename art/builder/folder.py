"""Brings a resource folder on disk in line with what was declared for it."""

import hashlib
import json

from .cache import write_atomically
from .jobs import Job


def write_folder(folder, files, cache, record, prune):
    """Writes the files (path -> bytes or finished job) that differ from the record of the last run.

    Returns how many were written. With `prune`, everything else in the folder is deleted.
    """
    stamps = json.loads(record.read_text()) if record.exists() else {}
    written = 0
    for name, source in files.items():
        stamp = source.key if isinstance(source, Job) else hashlib.sha1(source).hexdigest()
        if stamps.get(name) != stamp or not (folder / name).exists():
            write_atomically(folder / name, cache.read(source.key) if isinstance(source, Job) else source)
            stamps[name] = stamp
            written += 1
    if written:
        write_atomically(record, json.dumps(stamps).encode())
    if prune:
        _remove_strays(folder, files)
    return written


def _remove_strays(folder, files):
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(folder).as_posix() not in files:
            path.unlink()
