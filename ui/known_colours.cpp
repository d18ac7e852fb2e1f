#include "ui/known_colours.h"

#include <cmath>

namespace {

bool isEmpty(const PixelRect& r) { return r.left >= r.right || r.top >= r.bottom; }

bool intersects(const PixelRect& a, const PixelRect& b) {
    return !isEmpty(a) && !isEmpty(b) && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return !isEmpty(outer) && outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

PixelRect inset(const PixelRect& r, int32_t dx, int32_t dy) {
    return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

// The pixel box the figure lies in (its edges sit half a pixel inside it).
PixelRect pixelBox(const RoundRectPixels& box) {
    return {static_cast<int32_t>(std::floor(box.L)), static_cast<int32_t>(std::floor(box.T)),
            static_cast<int32_t>(std::ceil(box.R)), static_cast<int32_t>(std::ceil(box.B))};
}

}  // namespace

void startKnownColours(KnownColours& known, std::optional<uint32_t> cleared) {
    known.cleared = cleared;
    known.layers.clear();
}

void noteDrawn(KnownColours& known, PixelRect extent) {
    if (!isEmpty(extent)) known.layers.push_back({extent, {}, {}, 0});
}

void noteBox(KnownColours& known, const RoundRectPixels& box, uint32_t fill) {
    // Two pixels in from every edge are the fill alone, whatever the anti-aliasing does with the
    // edge and its outline; the corners' arcs take their radius more in one direction or the
    // other, so a rounded box is solid in a wide and a tall cross bar, not in one rectangle. A
    // 1-pixel outline lies within the two pixels.
    const PixelRect inside = inset(pixelBox(box), 2, 2);
    const auto corner = box.radius != 0 ? static_cast<int32_t>(std::ceil(box.diameter / 2)) : 0;
    known.layers.push_back({boxFootprint(box), inset(inside, corner, 0), inset(inside, 0, corner), fill});
}

std::optional<uint32_t> uniformColourUnder(const KnownColours& known, PixelRect area) {
    // The newest drawing that reaches the area decides: either it covers the area with its solid
    // colour, or what is there is not one known colour.
    for (auto layer = known.layers.rbegin(); layer != known.layers.rend(); ++layer) {
        if (!intersects(layer->extent, area)) continue;
        if (contains(layer->wide, area) || contains(layer->tall, area)) return layer->colour;
        return std::nullopt;
    }
    return known.cleared;
}

PixelRect boxFootprint(const RoundRectPixels& box) { return inset(pixelBox(box), -1, -1); }
