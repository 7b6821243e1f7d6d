"""Wine: the loader and how the PE32 runs, the private prefix and starting Windows programs, each under `timeout`."""
import os
import re
import shutil
import subprocess

from .polling import stretched

WINE64_LOADER = "/usr/lib/wine/wine64"
# Wine's own fonts (Debian's fonts-wine), which Debian's Wine does not find on its own.
WINE_FONTS = "/usr/share/wine/fonts"
# The program's users run a Russian Windows (ANSI code page 1251); a test may start a process under another.
LOCALE = "ru_RU.UTF-8"


def _plain_env():
    env = dict(os.environ)
    env.update(WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL=LOCALE)
    return env


def _install_fonts(prefix):
    """Copies Wine's fonts into the prefix's Fonts folder, the only place Wine takes MS Sans Serif from."""
    if not os.path.isdir(WINE_FONTS):
        raise RuntimeError(f"{WINE_FONTS} is missing: install fonts-wine (scripts/install-deps.sh does)")
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for name in os.listdir(WINE_FONTS):
        shutil.copy2(os.path.join(WINE_FONTS, name), fonts)


BINFMT_I386 = "/proc/sys/fs/binfmt_misc/qemu-i386"


def i386_emulator():
    """The qemu that binfmt_misc hands 32-bit Linux programs to, or None when none is registered."""
    try:
        with open(BINFMT_I386, encoding="ascii") as entry:
            lines = entry.read().splitlines()
    except OSError:
        return None
    if not lines or lines[0] != "enabled":
        return None
    return next((line.split(" ", 1)[1] for line in lines if line.startswith("interpreter ")), "qemu-i386")


def wine32_runs():
    """True when Wine's 32-bit Linux loader starts here, natively or through a registered emulator."""
    try:
        version = subprocess.run(["wine", "--version"], env=_plain_env(), capture_output=True, timeout=60)
        return version.returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def wine_version():
    """Wine's version, e.g. "8.0" (Debian 12) or "10.0" (Debian 13), from `wine64 --version`."""
    try:
        said = subprocess.run([WINE64_LOADER, "--version"], env=_plain_env(), capture_output=True, text=True,
                              timeout=60, check=False).stdout
    except (OSError, subprocess.TimeoutExpired):
        said = ""
    found = re.match(r"wine-(\d+\.\d+)", said.strip())
    return found.group(1) if found else "unknown"


def _where():
    # tests/e2e/wine10-root.sh sets E2E_ROOT to name the root it runs in.
    return f", in a {os.environ['E2E_ROOT']}" if os.environ.get("E2E_ROOT") else ""


def how_wine32_runs():
    """How the PE32 runs here and under which Wine, for the test report."""
    loader = f"Wine {wine_version()}'s 32-bit loader"
    emulator = i386_emulator()
    if not emulator:
        return f"natively by {loader}{_where()}"
    try:
        version = subprocess.run([emulator, "--version"], capture_output=True, text=True, check=False).stdout
    except OSError:  # the machine's handler, not visible inside a root
        version = ""
    name = " ".join(version.split()[:3]) if version else os.path.basename(emulator)
    # The namespace script sets E2E_I386_NAMESPACE; otherwise the handler is the machine's own.
    where = "in a private user namespace" if os.environ.get("E2E_I386_NAMESPACE") else "registered on this machine"
    return f"by {loader}, emulated by {name} {where}{_where()}"


def how_wine64_runs():
    """How the 64-bit twin runs here and under which Wine, for the test report."""
    return f"natively by Wine {wine_version()}'s wine64{_where()}"


def pick_loader():
    """The Wine command and the architecture of the exe under test: E2E_ARCH=i686 (the PE32 users run)
    or x86_64 (its 64-bit twin); by default the PE32 wherever Wine's 32-bit loader runs.

    Both run through wine64 in a 64-bit prefix, so that Wine's services and the probe are 64-bit
    programs; wine64 hands a PE32 to the 32-bit loader. Where the kernel runs no 32-bit Linux code,
    that loader runs under qemu-i386 (tests/e2e/i386-namespace.sh) and is the only emulated process.
    """
    if not os.access(WINE64_LOADER, os.X_OK):
        raise RuntimeError("no wine64 loader: install wine, wine32 and wine64")
    runs32 = wine32_runs()
    arch = os.environ.get("E2E_ARCH") or ("i686" if runs32 else "x86_64")
    if arch == "i686" and not runs32:
        raise RuntimeError("Wine's 32-bit loader does not start here: run the PE32 through "
                           "tests/e2e/i386-namespace.sh, which emulates it")
    return [WINE64_LOADER], arch


class Wine:
    """One prefix on one display. Every process is wrapped in `timeout` so a hang cannot stall the run."""

    def __init__(self, prefix, display, loader):
        self.prefix = prefix
        self.loader = loader
        self.env = _plain_env()
        self.env.update(WINEPREFIX=prefix, DISPLAY=display)
        if loader[0] == WINE64_LOADER:
            # wine64 started directly must be told to start its children through itself too.
            self.env["WINELOADER"] = WINE64_LOADER

    def popen(self, args, limit=120, dll_overrides=None, env=None, **kwargs):
        """Starts a Windows program; env replaces the prefix's environment and dll_overrides adds to
        WINEDLLOVERRIDES, for this program only."""
        env = dict(env or self.env)
        if dll_overrides:
            env["WINEDLLOVERRIDES"] += ";" + dll_overrides
        return subprocess.Popen(["timeout", "-k", "5", str(stretched(limit)), *self.loader, *args], env=env,
                                **kwargs)

    def run(self, args, limit=60):
        return subprocess.run(["timeout", "-k", "5", str(stretched(limit)), *self.loader, *args], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    def set_registry(self, key, name, kind, value):
        self.run(["reg", "add", key, "/v", name, "/t", kind, "/d", str(value), "/f"])

    def ensure_prefix(self, template=None):
        """Creates the prefix once, or copies a finished template prefix, which is much faster;
        a marker file says that it was completed and may be reused."""
        marker = os.path.join(self.prefix, ".e2e-ready")
        fonts_copied = os.path.exists(os.path.join(self.prefix, "drive_c", "windows", "Fonts", "marlett.ttf"))
        if os.path.exists(marker) and fonts_copied:
            return
        shutil.rmtree(self.prefix, ignore_errors=True)
        os.makedirs(os.path.dirname(self.prefix), exist_ok=True)
        if template:
            shutil.copytree(template, self.prefix, symlinks=True)
        else:
            self.run(["wineboot", "-i"], limit=180)
            # A crash opens winedbg's dialog, which would wait for a click that never comes.
            self.set_registry(r"HKCU\Software\Wine\WineDbg", "ShowCrashDialog", "REG_DWORD", 0)
            self.wait_server()
            _install_fonts(self.prefix)
        with open(marker, "w", encoding="ascii") as stamp:
            stamp.write("ready\n")

    def share_virtual_desktop(self, size):
        """Puts every program of the prefix on one Wine virtual desktop, which draws title bars.

        It applies to a fresh wineserver, so this waits for the one that wrote the setting to end.
        """
        self.set_registry(r"HKCU\Software\Wine\Explorer", "Desktop", "REG_SZ", "Default")
        self.set_registry(r"HKCU\Software\Wine\Explorer\Desktops", "Default", "REG_SZ", f"{size[0]}x{size[1]}")
        self.wait_server()

    def wait_server(self):
        """Waits until the wineserver has ended, which is when it has written the registry to disk."""
        subprocess.run(["timeout", "60", "wineserver", "-w"], env=self.env, check=False)

    def kill_server(self):
        subprocess.run(["timeout", "30", "wineserver", "-k"], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
