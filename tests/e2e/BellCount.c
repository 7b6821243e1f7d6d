/* Prints one line per X bell on the display, so that end-to-end tests can count the program's beeps. */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <stdio.h>

/* Reports a change of the root window's _E2E_MARK property as "mark": the X server orders it after
   every bell it has already handled, so a test that sets the mark knows when all earlier bells are in. */
static void WatchMarks(Display* Dpy) {
  XSelectInput(Dpy, DefaultRootWindow(Dpy), PropertyChangeMask);
}

int main(void) {
  Display* Dpy = XOpenDisplay(NULL);
  if (!Dpy) {
    fprintf(stderr, "BellCount: cannot open display\n");
    return 1;
  }
  int Opcode = 0, EventBase = 0, ErrorBase = 0, Major = XkbMajorVersion, Minor = XkbMinorVersion;
  if (!XkbQueryExtension(Dpy, &Opcode, &EventBase, &ErrorBase, &Major, &Minor)) {
    fprintf(stderr, "BellCount: no XKB extension\n");
    return 1;
  }
  /* Wine turns MessageBeep into XBell, which XKB reports to every client that asked for it. */
  XkbSelectEvents(Dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
  WatchMarks(Dpy);
  const Atom Mark = XInternAtom(Dpy, "_E2E_MARK", False);
  XSync(Dpy, False);
  /* The subscriptions are live once the server has seen them: only then may the tests start counting. */
  printf("ready\n");
  fflush(stdout);
  for (;;) {
    XEvent Event;
    XNextEvent(Dpy, &Event);
    /* Each line is flushed at once: the tests read them while the counter keeps running. */
    if (Event.type == PropertyNotify && Event.xproperty.atom == Mark) {
      printf("mark\n");
    } else if (Event.type == EventBase) {
      const XkbEvent* Xkb = (const XkbEvent*)&Event;
      if (Xkb->any.xkb_type != XkbBellNotify) continue;
      printf("bell\n");
    } else {
      continue;
    }
    fflush(stdout);
  }
}
