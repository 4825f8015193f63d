"""An image sheet: many frames on one PNG page, with a descriptor beside it."""

import posixpath

from . import packing, raster
from .images import Image, resource_path
from .jobs import Job


class Sheet:
    def __init__(self, name, library, density, preload):
        self.name = name
        self.preload = preload
        self._library = library
        self._density = density
        self._frames = {}

    def add(self, name, width, height, body, centred=False, trim=True):
        """Adds a frame drawn by an SVG fragment; frames are numbered in this order. Adding it again is harmless."""
        frame = (width, height, body, centred, trim)
        if self._frames.setdefault(name, frame) != frame:
            raise ValueError(f'{self.name} has two different frames named "{name}"')
        return self[name]

    def __getitem__(self, name):
        width, height, *_ = self._frames[name]
        return Image(self.name, name, width, height)

    def files(self):
        frames = [Job(raster.render_png, self._library.document(*frame), self._density)
                  for *frame, _ in self._frames.values()]
        trims = [trim for *_, trim in self._frames.values()]
        path = resource_path(self.name)
        return {path: Job(packing.sheet_descriptor, list(self._frames), trims, self._density, *frames),
                posixpath.splitext(path)[0] + ".png": Job(packing.sheet_page, trims, self._density, *frames)}
