// The program's main block: bring up the application, create the main window, run the event loop.
#include "MivoU.h"

int main() {
  TApplication Program;
  Application->Initialize();
  Application->CreateForm(fmExample);
  Application->Run();
  return 0;
}
