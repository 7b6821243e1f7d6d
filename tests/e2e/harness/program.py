"""One run of the program under test: its windows as the probe sees them, keys, and its exit."""
import os
import subprocess
from dataclasses import dataclass

from . import keyboard
from .polling import stretched, wait_until

MAIN_CLASS = "TfmExample"
BOX_CLASS = "TMessageForm"
# A box's parts: its text and icon, and its OK.
BOX_TEXT_CLASS = "TMessageText"
BOX_BUTTON_CLASS = "TMessageButton"
SS_TYPEMASK = 0x1F
SS_ICON = 0x03


def linux_pid(exe, prefix):
    """The Linux process that runs the exe in the Wine prefix, the latest started: Wine names it after
    the exe. It is not always a descendant of the command that started it (wine64 hands a PE32 to
    Wine's 32-bit side through the wineserver)."""
    name = os.path.basename(exe).encode()[:15]  # the kernel keeps 15 bytes of a name
    setting = f"WINEPREFIX={prefix}".encode()
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/comm", "rb") as comm:
                if comm.read().rstrip(b"\n") != name:
                    continue
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if setting not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/stat", encoding="utf-8") as stat:
                started = int(stat.read().rsplit(")", 1)[1].split()[19])
        except OSError:  # ended meanwhile
            continue
        found.append((started, int(entry)))
    if not found:
        raise RuntimeError(f"the process of {exe} was not found")
    return max(found)[1]


@dataclass
class MessageBox:
    """Our own modal box: a top-level TMessageForm with a text and an OK button."""
    hwnd: int
    caption: str
    texts: list  # the texts of its child windows, in z-order
    icon: bool = False  # whether it shows an icon (a text part with SS_ICON)

    @property
    def message(self):
        return " ".join(text for text in self.texts if text and text != "OK")


class Program:
    """Starts the exe and waits for its main window; stop() ends it however the test left it.
    locale: the Unix locale (LC_ALL) the program starts under, e.g. en_US.UTF-8; by default the session's."""

    def __init__(self, session, limit=120, exe=None, main_class=MAIN_CLASS, dll_overrides=None, locale=None):
        self.session = session
        self.probe = session.probe
        self.main_class = main_class
        self.exe = exe or session.exe
        wait_until(lambda: self.probe.top(main_class) == 0, 15, "the previous program's window to go")
        env = {**session.wine.env, "LC_ALL": locale} if locale else None
        self.process = session.wine.popen([self.exe], limit, dll_overrides, env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.hwnd = wait_until(self._main_window, 30, "the main window")
        except AssertionError:
            self.stop()
            raise AssertionError(f"no main window; top-level windows: {self.probe.ask('tops')}") from None
        # A slow program (the emulated PE32 on a busy machine) may not answer every text at once.
        self.children = wait_until(self._answered_tree, 30, "every control's text")

    def _answered_tree(self):
        children = self.probe.tree(self.hwnd)
        return children if children and all(child.text != "?" for child in children) else None

    # A program that ends before its window shows would otherwise be waited for in vain.
    def _main_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended at start with code {self.process.returncode}")
        return self.probe.top(self.main_class)

    def linux_pid(self):
        return linux_pid(self.exe, self.session.wine.prefix)

    def mapped_dlls(self):
        """The names, in lower case, of the DLLs mapped into the program's process now."""
        with open(f"/proc/{self.linux_pid()}/maps", encoding="utf-8", errors="replace") as maps:
            return {os.path.basename(line.split()[-1]).lower() for line in maps if line.rstrip().lower().endswith(".dll")}

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()  # timeout passes the signal on to the program
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    # The program's windows.

    def controls(self, cls):
        return [child for child in self.children if child.cls == cls]

    def control(self, cls, text=None):
        found = [child for child in self.controls(cls) if text is None or child.text == text]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} {cls} windows with text {text!r}")
        return found[0]

    @property
    def field(self):
        return self.control("TMaskEdit").hwnd

    @property
    def memo(self):
        return self.control("TMemo").hwnd

    def info(self):
        return self.probe.info(self.hwnd)

    def text(self, hwnd):
        return self.probe.text(hwnd)

    def focused(self):
        return self.probe.focus(self.hwnd)[0]

    def bounds(self, hwnd):
        """A child's left, top, width, height in its parent's client area, read afresh."""
        return next(child.bounds for child in self.probe.tree(self.hwnd) if child.hwnd == hwnd)

    # Input with real X events.

    def type(self, text, hwnd=None):
        keyboard.type_text(self.session.display, self.probe.xid(hwnd or self.hwnd), text)

    def press(self, *keys, hwnd=None):
        keyboard.press(self.session.display, self.probe.xid(hwnd or self.hwnd), *keys)

    def click(self, child, count=1):
        keyboard.click(self.session.display, *child.centre, count)

    def click_at(self, x, y, modifier=None):
        keyboard.click(self.session.display, x, y, modifier=modifier)

    def right_click_at(self, x, y):
        keyboard.right_click(self.session.display, x, y)

    def drag(self, start, end):
        keyboard.drag(self.session.display, start, end)

    def hold(self, key, seconds, hwnd=None):
        keyboard.hold(self.session.display, self.probe.xid(hwnd or self.hwnd), key, seconds)

    # Message boxes and the end of the run.

    def wait_box(self, timeout=10):
        hwnd = wait_until(lambda: self.probe.top(BOX_CLASS), timeout, "a TMessageForm box")
        info = self.probe.info(hwnd)
        children = self.probe.tree(hwnd)
        icon = any(child.cls == BOX_TEXT_CLASS and child.style & SS_TYPEMASK == SS_ICON
                   for child in children)
        return MessageBox(hwnd, info.text, [child.text for child in children], icon)

    def boxes(self):
        """The visible message boxes, topmost first."""
        tops = (line.split(" ", 3) for line in self.probe.ask("tops"))
        return [int(words[0]) for words in tops if words[2] == BOX_CLASS]

    def wait_box_gone(self, box, timeout=10):
        def gone():
            info = self.probe.info(box.hwnd)
            return info is None or not info.visible
        wait_until(gone, timeout, "the box to close")

    def wait_exit(self, timeout=15):
        """The exit code once the process has ended."""
        try:
            return self.process.wait(timeout=stretched(timeout))
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {stretched(timeout):.0f} s") from None
