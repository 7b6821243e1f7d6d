// The main window's definition: one row per control, data only.
#pragma once

#include "core/FormLoader.h"

#include <span>

std::span<const TControlDef> fmExampleDefinition();
