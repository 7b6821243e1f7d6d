// The Windows API for the backend, without the A/W macros that would rename toolkit members.
#pragma once

#include <windows.h>

#undef CreateWindow
#undef MessageBox
