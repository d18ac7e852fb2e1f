#pragma once
// The reusable widgets of the pages. Each clickable one registers its hit region in the same call
// that draws it, so what is drawn and what can be clicked are the same box.
#include "ui/draw_win.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

// A card across the content width, 72 units high, top at y; the whole card is clickable.
void drawSettingRow(PaintTarget target, int32_t id, int32_t y, std::u16string_view title, std::u16string_view description,
                    std::u16string_view value);
// A push button; primary takes the accent-coloured form.
void drawPushButton(PaintTarget target, int32_t id, std::u16string_view label, int32_t x, int32_t y, int32_t w, int32_t h,
                    bool primary);
// A label screen readers read too: drawn, and recorded as a shown text in the same box, so they
// read the page's texts in the order they are drawn.
void drawShownLabel(PaintTarget target, std::u16string_view text, int32_t x, int32_t y, int32_t w, int32_t h,
                    int32_t size, uint32_t colour, int32_t weight, Align alignment);
// The status line at the foot of the page: statusText, or the page's hint while it is empty.
void drawStatusLine(PaintTarget target, std::u16string_view hint);
