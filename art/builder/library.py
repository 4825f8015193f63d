"""The drawings of art/drawings/, by id. A picture's document holds just the drawings that it uses."""

import re
from string import Template
from xml.etree import ElementTree

from .paths import DRAWINGS

_SVG = "http://www.w3.org/2000/svg"
_ID = re.compile(r'\bid="([^"]+)"')
_REFERENCE = re.compile(r'(?:href="|url\()#([^")]+)')
_INHERITED = 'font-family="Quicksand" font-weight="700" text-anchor="middle" stroke-linejoin="round" stroke-linecap="round"'


class Library:
    """Reads drawings/*.svg in the edition's colours."""

    def __init__(self, edition):
        self._palette = edition.palette
        self._styles = ""
        self._drawings = self._read()

    def document(self, width, height, body, centred=False):
        """A whole SVG document for a fragment. Its origin is the top-left corner, or the middle if `centred`."""
        body = Template(body).safe_substitute(self._palette)
        needed = {}
        self._collect(body, set(_ID.findall(body)), needed)
        styles = self._styles if "class=" in body + "".join(needed) else ""
        self._collect(styles, set(), needed)
        content = f"<defs>{''.join(needed)}</defs>{body}"
        left, top = (-width / 2, -height / 2) if centred else (0, 0)
        return (f'<svg xmlns="{_SVG}" width="{width}" height="{height}" viewBox="{left} {top} {width} {height}" '
                f'{_INHERITED}>{styles}{content}</svg>')

    def _collect(self, text, local_ids, needed):
        for name in _REFERENCE.findall(text):
            if name in local_ids:
                continue
            if name not in self._drawings:
                raise KeyError(f'no drawing has the id "{name}"')
            drawing = self._drawings[name]
            if drawing not in needed:
                needed[drawing] = None
                self._collect(drawing, local_ids, needed)

    def _read(self):
        """Maps each id to the text of the child of <defs> that it stands in."""
        drawings = {}
        for file in sorted(DRAWINGS.glob("*.svg")):
            text = Template(file.read_text()).safe_substitute(self._palette).replace(f' xmlns="{_SVG}"', "")
            for element in ElementTree.fromstring(text).iterfind("defs/*"):
                drawing = ElementTree.tostring(element, encoding="unicode").strip()
                if element.tag == "style":
                    self._styles += drawing
                for name in _ID.findall(drawing):
                    if name in drawings:
                        raise ValueError(f'{file.name}: the id "{name}" is already taken')
                    drawings[name] = drawing
        return drawings
