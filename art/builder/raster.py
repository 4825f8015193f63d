"""The jobs that turn SVG documents into pixels."""

import io
import struct
import subprocess
import zlib

import numpy
from PIL import Image


def render_png(document, density):
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=document.encode(), capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert: {result.stderr.decode().strip()}\nin ...{document[-400:]}")
    return result.stdout


def render_plain_png(document, density):
    return encode(decode(render_png(document, density)))


def render_jpeg(document, density, quality):
    buffer = io.BytesIO()
    decode(render_png(document, density)).convert("RGB").save(buffer, "JPEG", quality=quality, subsampling=0)
    return buffer.getvalue()


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode(image):
    """A PNG of unfiltered RGBA rows in one chunk: the kind that the game reads fastest (see plain_png.hpp)."""
    def chunk(kind, content):
        return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

    rows = numpy.pad(numpy.asarray(image).reshape(image.height, -1), ((0, 0), (1, 0)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">II5B", *image.size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows.tobytes())) + chunk(b"IEND", b""))
