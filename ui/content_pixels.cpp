#include "ui/content_pixels.h"

// Design x is stretched before scaling and the rail's negative x is not, as in the painters.
int32_t contentXToPixels(const LayoutScale& scale, int32_t x) {
    return scale.contentLeft + toPixels(scale, stretchXSigned(scale, x));
}

int32_t contentYToPixels(const LayoutScale& scale, int32_t y) { return scale.contentTop + toPixels(scale, y); }

PixelRect contentRectToPixels(const LayoutScale& scale, const ContentRect& rect) {
    return {contentXToPixels(scale, rect.left), contentYToPixels(scale, rect.top), contentXToPixels(scale, rect.right),
            contentYToPixels(scale, rect.bottom)};
}
