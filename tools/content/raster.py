"""SVG to PNG or JPEG, through librsvg."""

import io
import subprocess

from .errors import ContentError

JPEG_SUFFIXES = (".jpg", ".jpeg")
JPEG_QUALITY = 90


def render(svg, as_jpeg=False, origin=None):
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg, capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"the drawing is not valid SVG: {result.stderr.decode().strip()}", origin)
    if not as_jpeg:
        return result.stdout
    return encode(decode(result.stdout).convert("RGB"), "JPEG", quality=JPEG_QUALITY, subsampling=0)


def decode(data):
    from PIL import Image

    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode(image, kind="PNG", **options):
    buffer = io.BytesIO()
    image.save(buffer, kind, **options)
    return buffer.getvalue()
