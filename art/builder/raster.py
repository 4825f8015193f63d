"""The jobs that turn SVG documents into pixels."""

import io
import subprocess

from PIL import Image


def render_png(document, density):
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=document.encode(), capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert: {result.stderr.decode().strip()}\nin ...{document[-400:]}")
    return result.stdout


def render_jpeg(document, density, quality):
    return encode(decode(render_png(document, density)).convert("RGB"), "JPEG", quality=quality, subsampling=0)


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode(image, kind="PNG", **options):
    buffer = io.BytesIO()
    image.save(buffer, kind, **options)
    return buffer.getvalue()
