"""The X screen as a picture: pixels read from a grab of the root window, and a PNG to look at."""
import subprocess

from .xserver import screen_size


class Picture:
    """A grab's pixels, row by row, three bytes (red, green, blue) each."""

    def __init__(self, width, height, data):
        self.width, self.height, self._data = width, height, data

    def pixel(self, x, y):
        """The colour at a screen point as (r, g, b)."""
        start = (y * self.width + x) * 3
        return tuple(self._data[start:start + 3])


def grab(display):
    """The root window as it is now, read raw from ImageMagick's import."""
    width, height = screen_size(display)
    data = subprocess.run(["import", "-display", display, "-silent", "-window", "root", "-depth", "8", "rgb:-"],
                          capture_output=True, check=True).stdout
    if len(data) != width * height * 3:
        raise RuntimeError(f"a grab of {width}x{height} gave {len(data)} bytes")
    return Picture(width, height, data)


def save(display, path):
    """The root window as a PNG."""
    subprocess.run(["import", "-display", display, "-silent", "-window", "root", path], check=True)
