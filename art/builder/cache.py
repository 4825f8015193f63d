"""Finished work, stored under the hash of everything that went into it. Several builds may share one cache."""

import os
import tempfile


def write_atomically(path, data):
    """Readers see the old file or the whole new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, draft = tempfile.mkstemp(dir=path.parent, prefix=".draft-")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(draft, 0o644)
    os.replace(draft, path)


class Cache:
    def __init__(self, folder):
        self._folder = folder

    def __contains__(self, key):
        return self._path(key).exists()

    def read(self, key):
        return self._path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self._path(key), data)

    def _path(self, key):
        return self._folder / key[:2] / key[2:]
