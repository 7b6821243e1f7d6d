"""The test session: one X screen, one Wine prefix, one probe and one bell counter for the whole run."""
import atexit
import fcntl
import os
import sys

from .bells import BellCounter
from .build import OUT, REPO, build_bell_counter, build_probe, build_program
from .probe import Probe
from .wine import Wine, pick_loader
from .xserver import VirtualScreen, screen_size

PREFIX = os.path.join(REPO, "build", "wine-prefix")


class Session:
    """Everything the tests share. Set E2E_DISPLAY to use an existing X display instead of Xvfb."""

    def __init__(self, virtual_desktop=False):
        self.virtual_desktop = virtual_desktop
        self.screen = None
        self.wine = None
        self.probe = None
        self.bells = None
        self._lock = None

    def start(self):
        # The lock first: building helpers or touching the prefix during another run would disturb it.
        self._take_lock()
        loader, self.arch = pick_loader()
        self.exe = build_program(self.arch)
        probe_path = build_probe(self.arch)
        bell_path = build_bell_counter()
        self.display = os.environ.get("E2E_DISPLAY")
        if not self.display:
            self.screen = VirtualScreen()
            self.display = self.screen.start()
        self.wine = Wine(PREFIX, self.display, loader)
        self.wine.ensure_prefix()
        if self.virtual_desktop:
            # A prefix of its own: the tests' prefix stays without a virtual desktop.
            self.wine = Wine(PREFIX + "-desktop", self.display, loader)
            self.wine.ensure_prefix(template=PREFIX)
            self.wine.share_virtual_desktop(screen_size(self.display))
        self.probe = Probe(self.wine, probe_path)
        # A run cut short in the density test may have left another density behind.
        self.probe.set_density(96)
        self.bells = BellCounter(bell_path, self.display)
        return self

    def _take_lock(self):
        """Runs sharing the work tree share the prefix too, so they take turns."""
        os.makedirs(OUT, exist_ok=True)
        self._lock = open(os.path.join(OUT, "e2e.lock"), "w", encoding="ascii")
        try:
            fcntl.flock(self._lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            print("e2e: waiting for another end-to-end run to finish", file=sys.stderr, flush=True)
            fcntl.flock(self._lock, fcntl.LOCK_EX)

    def stop(self):
        """Ends everything that start began, in reverse order; safe to call after a partial start."""
        if self.bells:
            self.bells.stop()
        if self.probe:
            self.probe.close()
        if self.wine:
            self.wine.kill_server()
        if self.screen:
            self.screen.stop()
        self.bells = self.probe = self.wine = self.screen = None
        if self._lock:
            self._lock.close()
            self._lock = None


_current = None


def session():
    """The running session, started on first use and stopped when the interpreter exits."""
    global _current
    if _current is None:
        _current = Session()
        atexit.register(_current.stop)
        try:
            _current.start()
        except BaseException:
            _current.stop()
            raise
    return _current
