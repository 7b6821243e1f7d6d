"""The X clipboard through xclip: text an X client owns there reaches Windows programs through Wine,
and what a Windows program copies can be read back from it."""
import shutil
import subprocess


class XClipboard:
    """Owns the CLIPBOARD selection with one xclip process at a time; stop() ends the last one."""

    def __init__(self, display):
        if not shutil.which("xclip"):
            raise AssertionError("xclip is missing (scripts/install-deps.sh installs it)")
        self._env = {"DISPLAY": display}
        self._owner = None

    def put(self, text):
        """Makes a new xclip the owner; it serves the text until another client takes the selection."""
        self.stop()
        # -quiet keeps xclip in the foreground, so this process can end it.
        self._owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=self._env,
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._owner.stdin.write(text.encode("utf-8"))
        self._owner.stdin.close()

    def read(self):
        """The selection's text as its owner converts it, or None when nobody owns it or the owner has
        not answered within 10 s (a busy machine, an emulated program): a caller polls again."""
        try:
            result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self._env, capture_output=True,
                                    timeout=10, check=False)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def stop(self):
        if self._owner and self._owner.poll() is None:
            self._owner.terminate()
            self._owner.wait(timeout=5)
        self._owner = None
