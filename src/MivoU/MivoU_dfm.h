// The main window's definition: one row per control, data only.
#pragma once

#include "core/FormLoader.h"

#include <span>

class TfmExample;

std::span<const TControlDef> fmExampleDefinition();
std::span<const TEventBinding<TfmExample>> fmExampleEvents();
