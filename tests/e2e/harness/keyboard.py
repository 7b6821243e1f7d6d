"""Real X input with xdotool. Without a window manager `windowactivate` fails, so keys go to the X
window that `windowfocus --sync` has given the input focus."""
import subprocess


def _xdotool(display, *args):
    subprocess.run(["xdotool", *args], env={"DISPLAY": display}, check=True, timeout=30)


def type_text(display, xid, text):
    """Types text as key presses into the top-level X window xid."""
    _xdotool(display, "windowfocus", "--sync", str(xid), "type", "--delay", "15", text)


def press(display, xid, *keys):
    """Presses key combinations such as Return, Escape or alt+F4 in the X window xid."""
    _xdotool(display, "windowfocus", "--sync", str(xid), "key", "--delay", "15", *keys)


def click(display, x, y, count=1):
    """A left click at a point of the screen; count 2 is a double click."""
    _xdotool(display, "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(count), "--delay", "80", "1")
