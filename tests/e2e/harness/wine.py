"""Wine: choosing the loader, the private prefix and starting Windows programs, each under `timeout`."""
import os
import shutil
import subprocess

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


QEMU_I386 = "/proc/sys/fs/binfmt_misc/qemu-i386"


def _wine32_emulated():
    """True when 32-bit Linux programs run through qemu-user (binfmt_misc) rather than natively."""
    try:
        with open(QEMU_I386, encoding="ascii") as entry:
            return entry.readline().strip() == "enabled"
    except OSError:
        return False


def _wine32_runs():
    try:
        version = subprocess.run(["wine", "--version"], env=_plain_env(), capture_output=True, timeout=60)
        return version.returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def pick_loader():
    """The Wine command and the Windows architecture it runs here; E2E_ARCH=i686 or x86_64 forces one.

    `wine` runs 32-bit programs through a 32-bit Linux loader. A kernel without 32-bit emulation
    cannot start it natively, and under qemu-user it is too slow to time or to wait for; then the
    tests run a 64-bit build of the same sources through wine64.
    """
    wanted = os.environ.get("E2E_ARCH")
    if wanted == "i686" or (not wanted and not _wine32_emulated() and _wine32_runs()):
        return ["wine"], "i686"
    if os.access(WINE64_LOADER, os.X_OK):
        return [WINE64_LOADER], "x86_64"
    raise RuntimeError("no usable Wine loader: install wine, wine32 and wine64")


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
        return subprocess.Popen(["timeout", "-k", "5", str(limit), *self.loader, *args], env=env, **kwargs)

    def run(self, args, limit=60):
        return subprocess.run(["timeout", "-k", "5", str(limit), *self.loader, *args], env=self.env,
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
