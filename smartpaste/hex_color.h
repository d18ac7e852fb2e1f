#pragma once
#include <string>
#include <string_view>

// '#rgb' or '#rrggbb' (already lower-cased) as 'rgb(r, g, b)'; empty when the text is not exactly
// such a colour. Alpha digits, colour names and functional notation are not colours here.
std::u16string hexColorToCssRgb(std::u16string_view text);
