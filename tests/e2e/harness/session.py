"""The test session: one X screen, one Wine prefix, one probe and one bell counter for the whole run."""
import atexit
import contextlib
import fcntl
import os
import shutil
import sys
import time

from . import polling
from .bells import BellCounter
from .build import OUT, REPO, build_bell_counter, build_probe, build_program
from .probe import Probe
from .wine import Wine, how_wine32_runs, how_wine64_runs, i386_emulator, pick_loader, wine_version
from .xserver import VirtualScreen, screen_size

# A prefix per exe: the PE32's is made where Wine's 32-bit loader runs, which gives it its 32-bit side.
PREFIXES = {"x86_64": "wine-prefix", "i686": "wine-prefix-pe32"}
# Debian 12's Wine keeps the plain names; another Wine has prefixes of its own (a Wine upgrades a
# prefix it starts in, which the other Wine would then run in).
HOST_WINE = "8.0"


def prefix_path(arch, version):
    name = PREFIXES[arch] if version == HOST_WINE else PREFIXES[arch].replace("wine-", f"wine{version.split('.')[0]}-")
    return os.path.join(REPO, "build", name)
# Deadlines for an emulated PE32: it starts in a few seconds and answers a key in about half a second.
EMULATED_SLOWNESS = 4.0


class Session:
    """Everything the tests share. Set E2E_DISPLAY to use an existing X display instead of Xvfb."""

    def __init__(self, virtual_desktop=False):
        self.virtual_desktop = virtual_desktop
        self.arch = self.exe = None
        self.emulated = False
        self.prefix_seconds = None
        self.screen = None
        self.wine = None
        self.probe = None
        self.bells = None
        self._lock = None
        self._probe_paths = None

    def start(self):
        loader, self.arch = pick_loader()
        prefix = prefix_path(self.arch, wine_version())
        # The prefix's lock first: another run in it would disturb this one. Runs in other prefixes
        # (the other passes) go on at the same time, each on an X screen of its own.
        self._lock = _take_lock(os.path.basename(prefix) + ".lock", "another end-to-end run in its prefix")
        self.emulated = self.arch == "i686" and i386_emulator() is not None
        if self.emulated:
            polling.SLOWNESS = EMULATED_SLOWNESS
        # What the passes share is built by one run at a time.
        with _take_lock("build.lock", "another end-to-end run's build"):
            self.exe = build_program(self.arch)
            probe_path = build_probe("x86_64")
            glyph_probe_path = build_probe(self.arch) if self.arch != "x86_64" else None
            bell_path = build_bell_counter()
        self.display = os.environ.get("E2E_DISPLAY")
        if not self.display:
            self.screen = VirtualScreen()
            self.display = self.screen.start()
        self.wine = Wine(prefix, self.display, loader)
        self._ensure_prefix()
        if self.virtual_desktop:
            # A prefix of its own: the tests' prefix stays without a virtual desktop.
            self.wine = Wine(prefix + "-desktop", self.display, loader)
            self.wine.ensure_prefix(template=prefix)
            self.wine.share_virtual_desktop(screen_size(self.display))
        # A run cut short in a density test may have left another density behind: the session begins
        # at 96 pixels per inch.
        self.wine.set_registry(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", 96)
        self.wine.wait_server()
        self._probe_paths = (probe_path, glyph_probe_path)
        self.probe = Probe(self.wine, probe_path, glyph_probe_path=glyph_probe_path)
        # A run cut short in a screen reader's test may have left its flag behind.
        self.probe.set_screen_reader(False)
        self.bells = BellCounter(bell_path, self.display)
        return self

    @contextlib.contextmanager
    def wine_session_at_density(self, dpi):
        """A Wine session of its own at dpi pixels per inch while the block runs, then one at 96 again.
        As Windows reads the density at sign-in, every process of the prefix ends first (the session's
        probe included, which is started anew): Wine 10 scales the windows of a program whose density
        differs from the one its session began at, and maps coordinates between processes of different
        densities, so program and probe both start in the new session."""
        self._restart_wine(dpi)
        try:
            yield self.probe
        finally:
            self._restart_wine(96)

    def _restart_wine(self, dpi):
        self.probe.close()
        self.wine.kill_server()
        self.wine.set_registry(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", dpi)
        self.wine.wait_server()  # the registry is on disk once the server has ended
        self.probe = Probe(self.wine, self._probe_paths[0], glyph_probe_path=self._probe_paths[1])

    def _ensure_prefix(self):
        """Makes the prefix when missing and says how long that took; the PE32 needs its 32-bit side."""
        wow64_kernel = os.path.join(self.wine.prefix, "drive_c", "windows", "syswow64", "kernel32.dll")
        if self.arch == "i686" and not os.path.exists(wow64_kernel):
            shutil.rmtree(self.wine.prefix, ignore_errors=True)  # made where the 32-bit loader did not run
        marker = os.path.join(self.wine.prefix, ".e2e-ready")
        before = os.path.getmtime(marker) if os.path.exists(marker) else None
        started = time.monotonic()
        self.wine.ensure_prefix()
        if os.path.getmtime(marker) != before:
            self.prefix_seconds = time.monotonic() - started
            print(f"e2e: made the Wine prefix {os.path.relpath(self.wine.prefix, REPO)} in "
                  f"{self.prefix_seconds:.0f} s", file=sys.stderr, flush=True)
        if self.arch == "i686" and not os.path.exists(wow64_kernel):
            raise RuntimeError(f"{self.wine.prefix} has no 32-bit side: Wine's 32-bit loader failed")

    def description(self):
        """Which exe this session tests and how it runs, for the end of the test output."""
        exe = os.path.relpath(self.exe, REPO)
        if self.arch == "i686":
            return f"{exe}: the PE32 (i686), run {how_wine32_runs()}"
        return f"{exe}: the 64-bit twin (x86-64), run {how_wine64_runs()}"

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


def _take_lock(name, holder):
    """An exclusive lock on build/e2e/NAME, waited for while holder has it; released when closed."""
    os.makedirs(OUT, exist_ok=True)
    lock = open(os.path.join(OUT, name), "w", encoding="ascii")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print(f"e2e: waiting for {holder} to finish", file=sys.stderr, flush=True)
        fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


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
