"""Counting the program's beeps: MessageBeep rings the X bell, which BellCount reports line by line."""
import subprocess
import threading

from .polling import wait_until


class BellCounter:
    """Runs BellCount on the display and counts its lines in a reader thread."""

    def __init__(self, path, display):
        self._display = display
        self._lock = threading.Lock()
        self._bells = 0
        self._marks = 0
        self._process = subprocess.Popen([path], env={"DISPLAY": display}, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True)
        if self._process.stdout.readline().strip() != "ready":
            raise RuntimeError("BellCount did not start")
        threading.Thread(target=self._read, daemon=True).start()

    # BellCount's lines arrive while the tests run; a thread keeps the counts current without polling it.
    def _read(self):
        for line in self._process.stdout:
            with self._lock:
                if line.startswith("bell"):
                    self._bells += 1
                elif line.startswith("mark"):
                    self._marks += 1

    @property
    def count(self):
        with self._lock:
            return self._bells

    def settled_count(self, timeout=5.0):
        """The bell count once every bell the X server handled before this call has been read."""
        with self._lock:
            wanted = self._marks + 1
        subprocess.run(["xprop", "-display", self._display, "-root", "-f", "_E2E_MARK", "32c", "-set",
                        "_E2E_MARK", str(wanted)], check=True)

        def seen():
            with self._lock:
                return self._marks >= wanted
        wait_until(seen, timeout, "the bell counter's mark")
        return self.count

    def wait_for(self, count, timeout=10.0):
        """Waits until at least count bells have rung in all, then returns the settled count."""
        wait_until(lambda: self.count >= count, timeout, f"{count} bells in all (heard {self.count})")
        return self.settled_count()

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
            self._process.wait(timeout=5)
