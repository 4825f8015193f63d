"""Handles for what layouts show: a picture or a sheet's frame, and a bitmap font."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Image:
    """`sheet` is empty for a picture file. The size is in content units.

    The game shows a file's pixel as one unit, so a node must shrink a file of higher `density`; the layout functions
    see to that. A sheet's descriptor does the same for its frames, whose `density` is therefore 1.
    """
    sheet: str
    name: str
    width: float
    height: float
    density: float = 1

    @property
    def reference(self):
        return [self.sheet, self.name]


@dataclass(frozen=True)
class Font:
    name: str
    density: int = 1


def resource_path(name):
    """Where a name lies in the folder: below res/, unless it is the framework's or starts at the top with "/"."""
    if name.startswith("/"):
        return name[1:]
    return name if "quorvane" in name else f"res/{name}"
