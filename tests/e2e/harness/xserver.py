"""The virtual X screen: an Xvfb server on a display it picks itself, or an existing display."""
import os
import subprocess

from .polling import wait_until


class VirtualScreen:
    """Starts Xvfb with -displayfd so that concurrent runs never race for a display number."""

    def __init__(self, width=1024, height=768, depth=24):
        self.size = (width, height)
        self.depth = depth
        self.display = None
        self._process = None

    def start(self):
        read_end, write_end = os.pipe()
        geometry = f"{self.size[0]}x{self.size[1]}x{self.depth}"
        self._process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", geometry, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        wait_until(self._answers, timeout=10, what=f"Xvfb on {self.display}")
        return self.display

    # The announced number comes before the server accepts clients: wait until one can talk to it.
    def _answers(self):
        probe = subprocess.run(["xdpyinfo", "-display", self.display],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return probe.returncode == 0

    def stop(self):
        if self._process and self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._process = None


def screen_size(display):
    """The root window's size on an existing display, read with xdpyinfo."""
    info = subprocess.run(["xdpyinfo", "-display", display], capture_output=True, text=True, check=True)
    for line in info.stdout.splitlines():
        if "dimensions:" in line:
            width, height = line.split()[1].split("x")
            return int(width), int(height)
    raise RuntimeError(f"no screen size from xdpyinfo on {display}")
