"""Building what the end-to-end tests run: the program itself, its test-only twins, probe.exe and BellCount."""
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, "build", "e2e")
WARNINGS = ["-Wall", "-Wextra", "-Wpedantic", "-Wshadow", "-Wconversion", "-Wsign-conversion", "-Werror"]


def _stale(target, sources):
    if not os.path.exists(target):
        return True
    built = os.path.getmtime(target)
    return any(os.path.getmtime(source) > built for source in sources)


def _note(text):
    print(f"e2e: {text}", file=sys.stderr, flush=True)


def windows_tool(arch, name):
    """A mingw-w64 compiler for the architecture, e.g. i686-w64-mingw32-g++."""
    return f"{arch}-w64-mingw32-{name}"


def build_windows_helper(arch, sources, target, headers=(), flags=()):
    """Cross-compiles a small C++ helper into a static exe, rebuilt when a source or the arch changes."""
    stamp = target + ".arch"
    same_arch = os.path.exists(stamp) and open(stamp, encoding="ascii").read() == arch
    if same_arch and not _stale(target, [*sources, *headers]):
        return target
    os.makedirs(os.path.dirname(target), exist_ok=True)
    options = ["-std=c++20", "-O2", *WARNINGS, "-static", "-mwindows", *flags]
    libraries = ["-lgdi32", "-loleacc", "-lole32", "-loleaut32", "-luuid"]
    subprocess.run([windows_tool(arch, "g++"), *options, *sources, *libraries, "-o", target], check=True)
    with open(stamp, "w", encoding="ascii") as out:
        out.write(arch)
    return target


def build_probe(arch):
    """probe.exe for the architecture, and next to it GlyphHook.dll, which it hooks into the program's
    process. The tests run a 64-bit probe (natively even beside an emulated PE32); a PE32's glyph
    queries need a 32-bit one, since the hook's DLL must match the program."""
    folder = os.path.join(OUT, arch)
    hook_headers = glob.glob(os.path.join(HERE, "glyphhook", "*.h"))
    # Undecorated export names, so the probe finds the 32-bit stdcall hook procedure by its plain name.
    build_windows_helper(arch, glob.glob(os.path.join(HERE, "glyphhook", "*.cpp")),
                         os.path.join(folder, "GlyphHook.dll"), hook_headers, flags=["-shared", "-Wl,--kill-at"])
    sources = sorted(glob.glob(os.path.join(HERE, "probe", "*.cpp")))
    # The keyboard check compiles the unit tests' key translation, which names the toolkit's key codes.
    shared = [os.path.join(HERE, "..", "unit", "KeyTranslation.h"), os.path.join(REPO, "src", "toolkit", "core", "Keys.h")]
    headers = glob.glob(os.path.join(HERE, "probe", "*.h")) + hook_headers + shared
    return build_windows_helper(arch, sources, os.path.join(folder, "probe.exe"), headers,
                                flags=["-I" + os.path.join(REPO, "src", "toolkit")])


def build_uia_stub(arch):
    """UIAutomationCore.dll with the notification event that Wine lacks, recording what it is given."""
    source = os.path.join(HERE, "UiaStub.cpp")
    target = os.path.join(OUT, arch, "UIAutomationCore.dll")
    if _stale(target, [source]):
        os.makedirs(os.path.dirname(target), exist_ok=True)
        options = ["-std=c++20", "-O2", *WARNINGS, "-static", "-shared", "-Wl,--kill-at"]
        subprocess.run([windows_tool(arch, "g++"), *options, source, "-loleaut32", "-o", target], check=True)
    return target


def build_planted_dll(arch):
    """PlantedDll.dll: a stand-in that marks each load of it with a file beside itself."""
    return build_windows_helper(arch, [os.path.join(HERE, "PlantedDll.cpp")], os.path.join(OUT, arch, "PlantedDll.dll"),
                                flags=["-shared", "-Wl,--kill-at"])


def build_bell_counter():
    source = os.path.join(HERE, "BellCount.c")
    target = os.path.join(OUT, "BellCount")
    if _stale(target, [source]):
        os.makedirs(OUT, exist_ok=True)
        subprocess.run(["gcc", "-std=c11", "-O2", *WARNINGS, source, "-lX11", "-o", target], check=True)
    return target


def build_program(arch):
    """The exe under test: $E2E_EXE if set, else the preset's Mivo.exe, built when missing or stale.

    The win32 preset gives the real 32-bit program, the win64 preset its twin built from the same
    sources for x86-64.
    """
    if os.environ.get("E2E_EXE"):
        return os.path.abspath(os.environ["E2E_EXE"])
    preset = "win32" if arch == "i686" else "win64"
    exe = os.path.join(REPO, "build", preset, "Mivo.exe")
    # Missing, or older than a source: testing a stale exe would report on code that is gone.
    sources = [path for folder in ("src", "res", "cmake", "tests/e2e/native") for path in
               glob.glob(os.path.join(REPO, folder, "**", "*"), recursive=True) if os.path.isfile(path)]
    if _stale(exe, sources + [os.path.join(REPO, "CMakeLists.txt")]):
        _note(f"building the {preset} preset")
        subprocess.run(["cmake", "--preset", preset], cwd=REPO, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", "--preset", preset], cwd=REPO, check=True)
    return exe


def native_exe(program, name):
    """A test-only exe of tests/e2e/native, built by the same preset beside the program under test
    (build_program builds the preset, so it is as fresh as the program); never part of the release."""
    exe = os.path.join(os.path.dirname(program), name)
    if not os.path.exists(exe):
        raise AssertionError(f"{exe} is missing: it is built with the Windows presets")
    return exe


def build_all(arch):
    """Everything a run for the architecture builds, so that a run inside a root without compilers
    (tests/e2e/wine10-root.sh) finds it fresh."""
    build_program(arch)
    for helper_arch in sorted({"x86_64", arch}):
        build_probe(helper_arch)
    build_uia_stub(arch)
    build_planted_dll(arch)
    build_bell_counter()


if __name__ == "__main__":
    # Usage: build.py ARCH (i686 or x86_64)
    build_all(sys.argv[1])
