// Draws a TBitBtn: frame, default-button frame, glyph beside the caption, focus rectangle.
#pragma once

#include "Win32Api.h"

class TBitBtn;

void PaintBitBtn(const TBitBtn& Button, const DRAWITEMSTRUCT& Item, bool Framed);
