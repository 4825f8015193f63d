"""Tells that neither the sources nor the built folders were touched since the last build, which is then skipped."""

import hashlib

from .cache import write_atomically
from .paths import ART, ASSETS


class Stamp:
    def __init__(self, file, output_folder):
        self._file = file
        self._output_folder = output_folder
        self._sources = _fingerprint(ART, ASSETS)  # Taken first, so that an edit during the build counts as new.

    def is_current(self):
        return self._file.exists() and self._file.read_bytes() == self._state()

    def write(self):
        write_atomically(self._file, self._state())

    def _state(self):
        return f"{self._sources} {_fingerprint(self._output_folder)}".encode()


def _fingerprint(*folders):
    files = [file for folder in folders for file in folder.rglob("*") if "__pycache__" not in file.parts and file.is_file()]
    listing = sorted(f"{file} {status.st_size} {status.st_mtime_ns}" for file in files for status in [file.stat()])
    return hashlib.sha1("\n".join(listing).encode()).hexdigest()
