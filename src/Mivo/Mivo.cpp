// The program's main block: bring up the application, create the main window, run the event loop.
#include "MivoU.h"

int main() {
  TApplication Program;
  try {
    Application->Initialize();
    Application->CreateForm(fmExample);
    Application->Run();
  } catch (const std::exception& Error) {
    // A window that cannot be created (a bad definition, a failed system call) is reported, not crashed on.
    Application->ShowException(Error);
    return 1;
  }
  return 0;
}
