"""A Wine virtual desktop beside the session: a prefix of its own whose programs share one desktop, where
Wine draws title bars, so that a test can click a window's caption buttons."""
from .build import build_probe
from .probe import Probe
from .wine import Wine
from .xserver import screen_size

WM_NCHITTEST = 0x0084
HTCAPTION, HTCLOSE = 2, 20
# How far below a window's top edge the caption is looked for; caption and frame are far less.
CAPTION_REACH = 60


class DesktopSession:
    """What a Program needs of a session (wine, probe, exe, display), for programs on the virtual desktop.
    The session's X screen and bell counter serve both; the session's own prefix stays without a desktop."""

    def __init__(self, session):
        self.exe = session.exe
        self.display = session.display
        self.bells = session.bells
        self.wine = Wine(session.wine.prefix + "-desktop", session.display, session.wine.loader)
        self.probe = None
        try:
            self.wine.ensure_prefix(template=session.wine.prefix)
            self.wine.share_virtual_desktop(screen_size(session.display))
            self.probe = Probe(self.wine, build_probe("x86_64"))
        except BaseException:
            self.stop()
            raise

    def stop(self):
        """Ends the probe and the desktop's wineserver, which takes the desktop's X window with it."""
        if self.probe:
            self.probe.close()
            self.probe = None
        self.wine.kill_server()

    def hit_test(self, hwnd, x, y):
        """What the window says lies at a screen point: HTCAPTION, HTCLOSE and so on."""
        answer = self.probe.send(hwnd, WM_NCHITTEST, 0, (y & 0xFFFF) << 16 | (x & 0xFFFF))
        if answer is None:
            raise AssertionError(f"window {hwnd} did not answer WM_NCHITTEST")
        return answer

    def close_button(self, hwnd):
        """The screen point in the middle of the window's close button, found by asking the window what
        lies at points of its caption: down the middle to the caption, then leftwards from the right edge."""
        left, top, right, _ = self.probe.info(hwnd).rect
        middle = (left + right) // 2
        rows = [y for y in range(top, top + CAPTION_REACH) if self.hit_test(hwnd, middle, y) == HTCAPTION]
        if not rows:
            raise AssertionError(f"window {hwnd} has no caption: is it on the virtual desktop?")
        y = (rows[0] + rows[-1]) // 2
        columns = []
        for x in range(right - 1, middle, -1):
            if self.hit_test(hwnd, x, y) == HTCLOSE:
                columns.append(x)
            elif columns:
                break
        if not columns:
            raise AssertionError(f"window {hwnd} has no close button in its caption")
        return (columns[0] + columns[-1]) // 2, y
