"""What a recipe's declare() is handed: the collection of one edition's files.

Names are resource names as the game uses them: "images/a.png" lands in res/, "quorvane/images/a.png" as it stands.
Declaring the same thing twice is harmless, so a shared function may declare what it needs each time it is called.
"""

import json

from . import raster
from .bitmap_font import font_files
from .images import Font, Image, resource_path
from .jobs import Job
from .library import Library
from .paths import ASSETS, QUICKSAND_BOLD
from .sheet import Sheet
from .tui import document


class Resources:
    def __init__(self, edition):
        self.edition = edition
        self.palette = edition.palette
        self._library = Library(edition)
        self._files = {}
        self._sheets = {}
        self._fonts = {}

    def picture(self, name, width, height, body, density=1, centred=False, quality=88):
        """A .png or .jpg file drawn by an SVG fragment, with `density` pixels to the unit."""
        drawing = self._library.document(width, height, body, centred)
        if name.endswith(".jpg"):
            self.job(name, raster.render_jpeg, drawing, density, quality)
        else:
            self.job(name, raster.render_plain_png, drawing, density)
        return Image("", name, width, height, density)

    def sheet(self, name, density=2, preload=None):
        """The image sheet with this descriptor name, made on first use. `preload` is its type in dat/tils.jsn."""
        if name not in self._sheets:
            self._sheets[name] = Sheet(name, self._library, density, preload)
        return self._sheets[name]

    def font(self, name, lettering, density=2):
        """A bitmap font, which is also listed in dat/fonts.jsn."""
        if self._fonts.setdefault(name, (lettering, density)) != (lettering, density):
            raise ValueError(f"{name} is declared twice, differently")
        return Font(name, density)

    def layout(self, name, root, autoplay=None, loops=None, sequences=()):
        """A .tui file. `autoplay` names a sequence; `sequences` adds names that no node has keyframes for."""
        self.json(name, document(root, autoplay, loops, sequences))
        return name

    def json(self, name, value):
        self.file(resource_path(name), _encode_json(value))

    def job(self, name, function, *args):
        """A file whose bytes a module-level function returns; see Job."""
        self.file(resource_path(name), Job(function, *args))

    def file(self, path, source):
        """Bytes or a job, at a path from the top of the folder."""
        known = self._files.setdefault(path, source)
        if known is not source and repr(known) != repr(source):
            raise ValueError(f"{path} is declared twice, differently")

    def finish(self):
        """Every file of the folder: path -> bytes or job."""
        files = _assets(self.edition.name)
        for sheet in self._sheets.values():
            files |= sheet.files()
        for name, (lettering, density) in self._fonts.items():
            files |= font_files(name, lettering, density, self._library)
        for path, source in files.items():
            self.file(path, source)
        self.file(f"res/fonts/{QUICKSAND_BOLD.name}", QUICKSAND_BOLD.read_bytes())
        self.json("dat/tils.jsn", [{"type": s.preload, "fn": s.name} for s in self._sheets.values() if s.preload])
        self.json("dat/fonts.jsn", sorted(self._fonts))
        self.file("index.jsn", _encode_json(dict.fromkeys(sorted(self._files), 1)))
        return self._files


def _assets(edition_name):
    """The hand-edited files: assets/, with assets/editions/<edition>/ laid over it."""
    files = {}
    for top in (ASSETS, ASSETS / "editions" / edition_name):
        for file in sorted(top.rglob("*")):
            path = file.relative_to(top)
            if file.is_file() and path.parts[0] != "editions":
                files[path.as_posix()] = file.read_bytes()
    return files


def _encode_json(value):
    return json.dumps(value, separators=(",", ":")).encode()
