"""Client of probe.exe, the Win32 helper that reads and pokes the program's windows from another process."""
import os
import select
import subprocess
import time
from dataclasses import dataclass


def unescape(text):
    """Reverses the probe's escaping of backslashes, CR, LF and tabs."""
    out, chars = [], iter(text)
    for char in chars:
        if char != "\\":
            out.append(char)
            continue
        code = next(chars, "\\")
        out.append({"r": "\r", "n": "\n", "t": "\t"}.get(code, code))
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")


@dataclass
class WindowInfo:
    cls: str
    visible: bool
    enabled: bool
    style: int
    rect: tuple  # outer rectangle on screen: left, top, right, bottom
    client_size: tuple
    client_origin: tuple  # the client area's top-left corner on screen
    text: str


@dataclass
class Child:
    hwnd: int
    parent: int
    cls: str
    visible: bool
    style: int
    ex_style: int
    screen: tuple  # left, top, right, bottom on screen
    bounds: tuple  # left, top, width, height in the parent's client coordinates
    text: str

    @property
    def centre(self):
        return ((self.screen[0] + self.screen[2]) // 2, (self.screen[1] + self.screen[3]) // 2)


@dataclass
class Accessible:
    role: int
    state: int
    name: str
    value: str
    description: str
    shortcut: str
    default_action: str


class ProbeError(RuntimeError):
    pass


class Probe:
    """One long-running probe.exe: starting a Wine process costs far more than one query."""

    def __init__(self, wine, path, limit=3600, glyph_probe_path=None):
        """glyph_probe_path: a probe of the program's bitness for glyph queries, when this one differs."""
        self._process = wine.popen([path], limit=limit, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL)
        self._pending = b""
        self._wine = wine
        self._glyph_probe_path = glyph_probe_path
        self._glyph_probe = None
        self._hooks = set()
        if self.ask("ping") != ["pong"]:
            raise ProbeError("probe.exe did not answer")

    def close(self):
        if self._glyph_probe:
            self._glyph_probe.close()
        if self._process.poll() is None:
            try:
                self._process.stdin.write(b"quit\n")
                self._process.stdin.close()
                self._process.wait(timeout=5)
            except (OSError, subprocess.TimeoutExpired):
                self._process.kill()
                self._process.wait()

    def ask(self, line, timeout=30.0):
        """Sends one command and returns its answer lines."""
        self._process.stdin.write((line + "\n").encode("utf-8"))
        self._process.stdin.flush()
        lines = []
        while True:
            answer = self._read_line(timeout)
            if answer == ".":
                break
            lines.append(answer)
        if lines and lines[0].startswith("error "):
            raise ProbeError(f"{line!r}: {lines[0]}")
        return lines

    def _read_line(self, timeout):
        deadline = time.monotonic() + timeout
        stdout = self._process.stdout.fileno()
        while b"\n" not in self._pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([stdout], [], [], left)[0]:
                raise ProbeError("probe.exe did not answer in time")
            chunk = os.read(stdout, 65536)
            if not chunk:
                raise ProbeError("probe.exe ended")
            self._pending += chunk
        line, self._pending = self._pending.split(b"\n", 1)
        return line.decode("utf-8")

    def top(self, cls):
        """The first visible top-level window of the class, or 0."""
        return int(self.ask(f"top {cls}")[0])

    def info(self, hwnd):
        """The window's geometry and caption, or None once it is gone."""
        line = self.ask(f"info {hwnd}")[0]
        if line == "gone":
            return None
        words = line.split(" ", 12)
        numbers = [int(word) for word in words[3:12]]
        return WindowInfo(words[0], words[1] == "1", words[2] == "1", numbers[0], tuple(numbers[1:5]),
                          tuple(numbers[5:7]), tuple(numbers[7:9]), unescape(words[12]))

    def tree(self, hwnd):
        children = []
        for line in self.ask(f"tree {hwnd}"):
            words = line.split(" ", 14)
            numbers = [int(word) for word in words[6:14]]
            children.append(Child(int(words[0]), int(words[1]), words[2], words[3] == "1", int(words[4]),
                                  int(words[5]), tuple(numbers[0:4]), tuple(numbers[4:8]), unescape(words[14])))
        return children

    def text(self, hwnd):
        """The window's text, or None when its thread did not answer in time."""
        answer = self.ask(f"text {hwnd}")[0]
        return None if answer == "\\?" else unescape(answer)

    def selection(self, hwnd):
        """An edit control's selection (start, end) read with EM_GETSEL, or None when it did not answer."""
        answer = self.ask(f"sel {hwnd}")[0]
        return None if answer == "\\?" else tuple(int(word) for word in answer.split(" "))

    def char_position(self, hwnd, index):
        """The screen point of an edit control's character index (its top-left corner), or None."""
        answer = self.ask(f"charpos {hwnd} {index}")[0]
        return None if answer == "\\?" else tuple(int(word) for word in answer.split(" "))

    def windows(self, hwnd):
        """How many windows the process owning hwnd has: (top-level, descendants), or None once it is gone."""
        answer = self.ask(f"windows {hwnd}")[0]
        return None if answer == "gone" else tuple(int(word) for word in answer.split(" "))

    def clipboard(self):
        """The Windows clipboard's text, or None when it holds none; under Wine, the X clipboard's text."""
        answer = self.ask("clip")[0]
        return None if answer == "\\?" else unescape(answer)

    def glyphs(self, hwnd):
        """The window's text against the window's own font, measured in the program's process:
        (missing glyphs among its printable characters, the font's charset, the text's width and line
        height, the face)."""
        answer = self._program_bitness().ask(f"glyphs {hwnd}")[0]
        if answer == "\\?":
            raise ProbeError(f"window {hwnd} did not answer the glyph query")
        missing, charset, width, height, face = answer.split(" ", 4)
        return int(missing), int(charset), int(width), int(height), face

    def _program_bitness(self):
        """A probe of the program's bitness: a hook's DLL loads only into processes of its bitness, and
        only such a process can set the hook."""
        if self._glyph_probe_path and not self._glyph_probe:
            self._glyph_probe = Probe(self._wine, self._glyph_probe_path)
        return self._glyph_probe or self

    def refuse_boxes(self, hwnd):
        """From now on the thread of hwnd cannot create its message boxes (TMessageForm windows)."""
        if self._program_bitness().ask(f"refuse {hwnd}")[0] != "ok":
            raise ProbeError("the refusal hook could not be set")

    def allow_boxes(self):
        """Removes the refusal hook."""
        self._program_bitness().ask("allow")

    def intrude(self, hwnd, message, target, text):
        """From now on, the first time the thread of hwnd sends itself message to hwnd, WM_SETTEXT with
        text reaches target first, from inside that thread, as another program's message taken
        meanwhile; intruded() tells what came of it."""
        if self._program_bitness().ask(f"intrude {hwnd} {message} {target} {escape(text)}")[0] != "ok":
            raise ProbeError("the intrusion hook could not be set")

    def intruded(self):
        """(whether the intrusion happened, what WM_SETTEXT answered it), and the hook removed."""
        answer = self._program_bitness().ask("intruded")[0]
        if answer == "failed":
            raise ProbeError("no intrusion was set")
        done, result = answer.split(" ")
        return bool(int(done)), int(result)

    def set_system_colours(self, hwnd, colours):
        """Sets system colours ({COLOR_ index: (r, g, b)}) inside the process of hwnd, as a theme switch
        does there, and returns the colours they replaced in the same form."""
        pairs = " ".join(f"{element} {r:02X}{g:02X}{b:02X}" for element, (r, g, b) in colours.items())
        answer = self._program_bitness().ask(f"syscolors {hwnd} {pairs}", timeout=60)[0]
        if answer == "\\?":
            raise ProbeError(f"window {hwnd} did not answer the colour change")
        words = answer.split(" ")
        return {int(element): tuple(bytes.fromhex(rgb)) for element, rgb in zip(words[::2], words[1::2])}

    def smear(self, hwnd, colour):
        """Paints the window and its descendants in one colour (r, g, b) inside their process, without
        telling them: only a repaint of their own brings their picture back."""
        if self._program_bitness().ask(f"smear {hwnd} {bytes(colour).hex()}")[0] != "ok":
            raise ProbeError(f"window {hwnd} did not answer the smear")

    def send(self, hwnd, message, wparam=0, lparam=0):
        """Sends a message and returns its result once handled, or None when the window did not answer."""
        answer = self.ask(f"send {hwnd} {message} {wparam} {lparam}")[0]
        return None if answer == "\\?" else int(answer)

    def focus(self, hwnd):
        """The focused window of the thread that owns hwnd, and the active window."""
        focused, active, _ = self.ask(f"focus {hwnd}")[0].split(" ")
        return int(focused), int(active)

    def caret(self, hwnd):
        """The caret of the thread that owns hwnd: (left, top, right, bottom) in its window's client
        coordinates and that window, or None when the thread shows none."""
        answer = self.ask(f"caret {hwnd}")[0]
        if answer == "-":
            return None
        *rect, window = answer.split(" ")
        return tuple(int(word) for word in rect), int(window)

    def xid(self, hwnd):
        """The X window that Wine created for a top-level window (0 if none)."""
        return int(self.ask(f"xid {hwnd}")[0])

    def digit_height(self, font_height, face="MS Sans Serif"):
        return int(self.ask(f"screen {font_height} {face}")[0].split(" ")[3])

    def window_dpi(self, hwnd):
        """(density the window was made for, its process's awareness: 0 unaware, 1 system, 2 per
        monitor), or None where the system keeps neither."""
        answer = self.ask(f"windpi {hwnd}")[0]
        return None if answer == "none" else tuple(int(word) for word in answer.split())

    def screen(self):
        width, height, dpi, _ = self.ask("screen 11 MS Sans Serif")[0].split(" ")
        return int(width), int(height), int(dpi)

    def hit(self, x, y):
        """The window a click at a screen point reaches."""
        return int(self.ask(f"hit {x} {y}")[0])

    def find(self, cls):
        """The first top-level window of the class, shown or hidden, or 0."""
        return int(self.ask(f"find {cls}")[0])

    def accessible(self, hwnd):
        """What a screen reader gets from the window's client object: role, state, name, value,
        description, keyboard shortcut, default action; None without an object."""
        answer = self.ask(f"acc {hwnd}")[0]
        if answer == "\\?":
            return None
        role, state, texts = answer.split(" ", 2)
        return Accessible(int(role), int(state), *(unescape(text) for text in texts.split("\t")))

    def accessible_value(self, hwnd):
        """get_accValue as a reader meets it: (HRESULT as an unsigned number, the string or None for
        no string), or None without an object."""
        answer = self.ask(f"accvalue {hwnd}")[0]
        if answer == "\\?":
            return None
        code, text = answer.split(" ", 1)
        return int(code, 16), None if text == "null" else unescape(text[1:-1])

    def do_default_action(self, hwnd):
        """A screen reader's accDoDefaultAction on the window's client object: the HRESULT as an
        unsigned number (0 is S_OK), or None without an object."""
        answer = self.ask(f"accdo {hwnd}")[0]
        return None if answer == "\\?" else int(answer, 16)

    def set_screen_reader(self, running):
        """Says system-wide that a screen reader runs (or no longer does), as readers do while they run."""
        if self.ask(f"reader {int(running)}")[0] != "ok":
            raise ProbeError("the screen reader flag could not be set")

    def first_answer(self, hwnd):
        """A screen reader's first question to the window: (milliseconds until its client object and
        that object's name arrived, the name), or None without an object."""
        answer = self.ask(f"firstanswer {hwnd}")[0]
        if answer == "\\?":
            return None
        microseconds, name = answer.split(" ", 1)
        return int(microseconds) / 1000, unescape(name)

    def wait_focus(self, cls, field_cls, timeout_ms):
        """Waits until a visible top-level window of cls has the focus in its child of field_cls; that
        child, or 0 when timeout_ms passed first."""
        return int(self.ask(f"waitfocus {cls} {field_cls} {timeout_ms}", timeout=timeout_ms / 1000 + 10)[0])

    def hook(self, first, last):
        """Starts watching WinEvents first..last of every process (once per range)."""
        if (first, last) not in self._hooks:
            self.ask(f"hook {first} {last}")
            self._hooks.add((first, last))

    def events(self, milliseconds=200):
        """The WinEvents seen since the last call, as (event, hwnd, object, child)."""
        return [tuple(int(word) for word in line.split(" ")) for line in self.ask(f"events {milliseconds}")]

    def post(self, hwnd, message, wparam=0, lparam=0):
        return self.ask(f"post {hwnd} {message} {wparam} {lparam}")[0] == "ok"

    def message_id(self, name):
        """The number of the window message registered under name."""
        return int(self.ask(f"msgid {name}")[0])

    def end_session(self, hwnd):
        return self.ask(f"endsession {hwnd}", timeout=15)[0]

    def move(self, hwnd, left, top, width, height):
        return self.ask(f"move {hwnd} {left} {top} {width} {height}")[0] == "ok"

    def show(self, hwnd, command):
        """ShowWindow(hwnd, command) from the probe's process."""
        return self.ask(f"show {hwnd} {command}")[0] == "ok"

    def chars(self, hwnd, text):
        self.ask(f"chars {hwnd} {escape(text)}")

    def latency(self, field, memo, needle, timeout_ms=60000):
        """Microseconds from a posted Enter in the field until the memo's text ends with needle."""
        answer = self.ask(f"latency {field} {memo} {timeout_ms} {escape(needle)}", timeout=timeout_ms / 1000 + 10)
        if answer[0] == "timeout":
            raise ProbeError("the report did not appear in time")
        return int(answer[0].split(" ")[0])

    def set_density(self, dpi):
        """Writes HKCU\\Control Panel\\Desktop LogPixels, read by programs started afterwards."""
        self.ask(f"dpi {dpi}")

    def send_text(self, hwnd, message, text, wparam=0):
        """Sends a message whose lParam points at text (WM_SETTEXT, EM_REPLACESEL), as another program
        does; returns its result, or None when the window did not answer."""
        answer = self.ask(f"sendtext {hwnd} {message} {wparam} {escape(text)}")[0]
        return None if answer == "\\?" else int(answer)

    def send_create(self, hwnd, message, create_params):
        """Sends WM_NCCREATE or WM_CREATE with a CREATESTRUCT of the probe's own whose lpCreateParams is
        create_params, as a hostile program can; returns the result, or None when not answered."""
        answer = self.ask(f"sendcreate {hwnd} {message} {create_params}")[0]
        return None if answer == "\\?" else int(answer)

    def redraw(self, hwnd):
        """Invalidates the window and its descendants, so that they paint again."""
        return self.ask(f"redraw {hwnd}")[0] == "ok"

    def put_unterminated_clipboard(self, text):
        """Puts text on the clipboard in a block of exactly its characters, without a terminating NUL."""
        if self.ask(f"rawclip {escape(text)}")[0] != "ok":
            raise ProbeError("the clipboard could not be set")

    def hold_clipboard(self):
        """Keeps the clipboard open, as a program in the middle of using it does, until release_clipboard."""
        if self.ask("holdclip")[0] != "ok":
            raise ProbeError("the clipboard could not be opened")

    def release_clipboard(self):
        self.ask("releaseclip")

    def icons(self, hwnd):
        """The icons the window holds, named by their pixels inside the program's process: (big, small,
        static), each MAINICON, WINDOWICON, IDI_HAND (or another system icon), "none" or "other"; static
        is what a SS_ICON static shows, "none" for any other window."""
        answer = self._program_bitness().ask(f"icons {hwnd}")[0]
        if answer == "\\?":
            raise ProbeError(f"window {hwnd} did not answer the icon query")
        big, small, static = answer.split(" ")
        return big, small, static

    def owner(self, hwnd):
        """A top-level window's owner (0 for none) and extended style, or None once it is gone."""
        answer = self.ask(f"owner {hwnd}")[0]
        if answer == "gone":
            return None
        owner, ex_style = answer.split(" ")
        return int(owner), int(ex_style)

    def key_check(self, hwnd):
        """Where the unit tests' key translation and the keyboard of hwnd's thread disagree, one line
        "VK SHIFT CTRL expected got" each."""
        return self.ask(f"keycheck {hwnd}")

    def open_window(self):
        """Shows a top-level window of the probe's own, another program than the one under test, without
        activating it; WM_CLOSE posted to it ends it."""
        answer = self.ask("window")[0]
        if answer == "failed":
            raise ProbeError("the probe's window could not be opened")
        return int(answer)

    def foreground(self):
        """The window the user works in now."""
        return int(self.ask("foreground")[0])

    def set_foreground(self, hwnd):
        """Brings the window to the foreground, as Alt+Tab does; False when refused."""
        return self.ask(f"setforeground {hwnd}")[0] == "ok"

    def set_accessible_value(self, hwnd, text):
        """A screen reader's put_accValue on the window's client object: the HRESULT as an unsigned
        number (0 is S_OK), or None without an object."""
        answer = self.ask(f"accset {hwnd} {escape(text)}")[0]
        return None if answer == "\\?" else int(answer, 16)
