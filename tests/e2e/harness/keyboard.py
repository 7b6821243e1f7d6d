"""Real X input with xdotool. Without a window manager `windowactivate` fails, so keys go to the X
window that `windowfocus --sync` has given the input focus."""
import subprocess
import time


def _xdotool(display, *args):
    subprocess.run(["xdotool", *args], env={"DISPLAY": display}, check=True, timeout=30)


def type_text(display, xid, text):
    """Types text as key presses into the top-level X window xid."""
    _xdotool(display, "windowfocus", "--sync", str(xid), "type", "--delay", "15", text)


def press(display, xid, *keys):
    """Presses key combinations such as Return, Escape or alt+F4 in the X window xid."""
    _xdotool(display, "windowfocus", "--sync", str(xid), "key", "--delay", "15", *keys)


def _pointer(display):
    shell = subprocess.run(["xdotool", "getmouselocation", "--shell"], env={"DISPLAY": display}, check=True,
                           timeout=30, capture_output=True, text=True).stdout
    fields = dict(line.split("=", 1) for line in shell.split())
    return int(fields["X"]), int(fields["Y"])


def click(display, x, y, count=1, modifier=None):
    """A left click at a point of the screen; count 2 is a double click; modifier a key held meanwhile."""
    # `mousemove --sync` to where the pointer already is waits some 15 s for a motion that never comes.
    move = [] if _pointer(display) == (x, y) else ["mousemove", "--sync", str(x), str(y)]
    held, released = (["keydown", modifier], ["keyup", modifier]) if modifier else ([], [])
    _xdotool(display, *move, *held, "click", "--repeat", str(count), "--delay", "80", "1", *released)


def hold(display, xid, key, seconds):
    """Holds a key down in the X window xid for a while, so that the X server repeats it."""
    _xdotool(display, "windowfocus", "--sync", str(xid), "keydown", key)
    try:
        time.sleep(seconds)
    finally:
        _xdotool(display, "keyup", key)


def key_down(display, xid, key):
    """Presses a key in the X window xid and leaves it down until key_up."""
    _xdotool(display, "windowfocus", "--sync", str(xid), "keydown", key)


def key_up(display, key):
    _xdotool(display, "keyup", key)


def drag(display, start, end):
    """Presses the left button at one screen point, moves to another and releases it there."""
    move = [] if _pointer(display) == start else ["mousemove", "--sync", *map(str, start)]
    _xdotool(display, *move, "mousedown", "1", "mousemove", "--sync", *map(str, end), "mouseup", "1")


def right_click(display, x, y):
    move = [] if _pointer(display) == (x, y) else ["mousemove", "--sync", str(x), str(y)]
    _xdotool(display, *move, "click", "3")
