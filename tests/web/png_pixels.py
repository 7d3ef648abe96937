"""Just enough PNG reading to compare screenshots: 8-bit RGB or RGBA, not interlaced."""
import struct
import zlib
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Pixels:
    width: int
    height: int
    channels: int
    rows: list[bytes]


def _unfilter(kind: int, row: bytearray, previous: bytes, step: int) -> bytearray:
    for i in range(len(row)):
        left = row[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        if kind == 1:
            row[i] = (row[i] + left) & 0xFF
        elif kind == 2:
            row[i] = (row[i] + up) & 0xFF
        elif kind == 3:
            row[i] = (row[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
    return row


def read_png(path: Path) -> Pixels:
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    at, compressed = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read here")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, channels)
        rows.append(bytes(row))
        previous = row
    return Pixels(width, height, channels, rows)


def mean_channel_difference(a: Pixels, b: Pixels) -> tuple[float, float, float]:
    """The mean absolute difference of red, green and blue over all pixels."""
    sums = [0, 0, 0]
    for row_a, row_b in zip(a.rows, b.rows):
        for c in range(3):
            sums[c] += sum(abs(x - y) for x, y in zip(row_a[c::a.channels], row_b[c::b.channels]))
    count = a.width * a.height
    return tuple(s / count for s in sums)
