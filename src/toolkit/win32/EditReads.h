// The system edit's messages that only read (its selection, lines, margins, positions), which pass
// while a box is open: shared by the drivers that build on the edit.
#pragma once

#include "Win32Api.h"

bool EditReadsOnly(UINT Message);
