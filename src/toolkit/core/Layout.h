// Align arithmetic: where top, bottom and client aligned children go in a parent of a given size.
#pragma once

#include "Types.h"

#include <span>
#include <vector>

struct TAlignItem {
  TAlign Align = alNone;
  TRect Bounds; // current bounds; alNone items keep theirs
};

// Top-aligned items stack from the top in order of their Top; bottom-aligned ones from the bottom,
// the one with the lowest bottom edge lowest; the client item takes what is left, and keeps its
// bounds when nothing is left.
std::vector<TRect> AlignControls(int ClientWidth, int ClientHeight, std::span<const TAlignItem> Items);

// The height a parent needs so that every bottom-aligned item shows: below it, it scrolls.
int VerticalScrollRange(std::span<const TAlignItem> Items);
