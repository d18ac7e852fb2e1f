// Draws Tarnwell's program icon and page icons at build time and writes them as .ico files.
//
//   icongen <outdir>
//
// writes <outdir>/app.ico and <outdir>/page600.ico .. page609.ico. Every image is 32 bits per
// pixel (BGRA with straight alpha) stored as a DIB entry with its 1-bit AND mask.
//
// The drawing model is deliberately small: a shape is a predicate "is this point inside", and
// each pixel's coverage is the fraction of an 8x8 grid of samples that land inside. Geometry is
// laid out on a 24-unit design grid and scaled to the image size; stroke widths are whole pixels
// and stroke centres and filled edges are snapped so the small sizes stay crisp.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Rgba {
    double r, g, b, a;  // 0..1, straight alpha
};

constexpr Rgba hex(uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

using Shape = std::function<bool(double, double)>;
using Paint = std::function<Rgba(double, double)>;

constexpr int kSamples = 8;

// Premultiplied floating-point image.
class IconImage {
public:
    explicit IconImage(int size) : n_(size), px_(static_cast<size_t>(size * size), Rgba{0, 0, 0, 0}) {}

    int size() const { return n_; }

    void fill(const Shape& inside, const Paint& paint) {
        forEachCovered(inside, [&](int x, int y, double cov) {
            Rgba c = paint(x + 0.5, y + 0.5);
            double a = c.a * cov;
            Rgba& d = at(x, y);
            d.r = c.r * a + d.r * (1 - a);
            d.g = c.g * a + d.g * (1 - a);
            d.b = c.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        });
    }

    void fill(const Shape& inside, Rgba colour) {
        fill(inside, [colour](double, double) { return colour; });
    }

    // Removes what lies under the shape (used for holes and the gaps that separate parts).
    void erase(const Shape& inside) {
        forEachCovered(inside, [&](int x, int y, double cov) {
            Rgba& d = at(x, y);
            double k = 1 - cov;
            d.r *= k;
            d.g *= k;
            d.b *= k;
            d.a *= k;
        });
    }

    // Straight-alpha BGRA bytes, top row first.
    std::vector<uint8_t> bgra() const {
        std::vector<uint8_t> out;
        out.reserve(px_.size() * 4);
        auto byte = [](double v) {
            return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255));
        };
        for (const Rgba& p : px_) {
            if (p.a <= 0.5 / 255.0) {
                out.insert(out.end(), {0, 0, 0, 0});
                continue;
            }
            out.push_back(byte(p.b / p.a));
            out.push_back(byte(p.g / p.a));
            out.push_back(byte(p.r / p.a));
            out.push_back(byte(p.a));
        }
        return out;
    }

private:
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y * n_ + x)]; }

    template <typename F>
    void forEachCovered(const Shape& inside, F&& apply) {
        for (int y = 0; y < n_; ++y) {
            for (int x = 0; x < n_; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    double py = y + (sy + 0.5) / kSamples;
                    for (int sx = 0; sx < kSamples; ++sx) {
                        if (inside(x + (sx + 0.5) / kSamples, py)) ++hits;
                    }
                }
                if (hits > 0) apply(x, y, static_cast<double>(hits) / (kSamples * kSamples));
            }
        }
    }

    int n_;
    std::vector<Rgba> px_;
};

// ---- Signed distances and shapes -------------------------------------------------------------

double roundBoxDistance(double x, double y, double x0, double y0, double x1, double y1, double r) {
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    r = std::clamp(r, 0.0, std::min(hx, hy));
    double qx = std::abs(x - cx) - hx + r;
    double qy = std::abs(y - cy) - hy + r;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

Shape roundRect(double x0, double y0, double x1, double y1, double r) {
    return [=](double x, double y) { return roundBoxDistance(x, y, x0, y0, x1, y1, r) <= 0; };
}

Shape rect(double x0, double y0, double x1, double y1) { return roundRect(x0, y0, x1, y1, 0); }

// Outline of a rounded rectangle whose stroke is centred on the given edges.
Shape roundRectStroke(double x0, double y0, double x1, double y1, double r, double width) {
    return [=](double x, double y) {
        return std::abs(roundBoxDistance(x, y, x0, y0, x1, y1, r)) <= width / 2;
    };
}

Shape disc(double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

Shape ring(double cx, double cy, double r, double width) {
    return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) <= width / 2; };
}

Shape unite(std::vector<Shape> parts) {
    return [parts = std::move(parts)](double x, double y) {
        for (const Shape& s : parts) {
            if (s(x, y)) return true;
        }
        return false;
    };
}

// ---- Layout on the design grid ---------------------------------------------------------------

// Maps 24-unit design coordinates to pixels of an image `size` pixels wide.
struct Grid {
    double n;
    double stroke;  // whole pixels

    Grid(int size, double strokeUnits) : n(size) {
        stroke = std::max(1.0, std::round(strokeUnits * n / 24.0));
    }

    double u(double v) const { return v * n / 24.0; }
    // A filled edge lands on a pixel boundary.
    double edge(double v) const { return std::round(u(v)); }
    // The centre of a stroke of the given width lands where the stroke fills whole pixels.
    double mid(double v, double width) const {
        int w = static_cast<int>(std::lround(width));
        return (w % 2 == 1) ? std::floor(u(v)) + 0.5 : std::round(u(v));
    }
    double mid(double v) const { return mid(v, stroke); }
    // Rounds a length to whole pixels, at least `minimum`.
    double len(double v, double minimum = 1.0) const { return std::max(minimum, std::round(u(v))); }
};

// ---- Page glyphs -----------------------------------------------------------------------------

void drawClipboard(IconImage& c, Rgba ink) {
    Grid g(c.size(), 1.6);
    double w = g.stroke;
    double x0 = g.mid(5), x1 = g.n - x0, y0 = g.mid(5.5), y1 = g.mid(21.5);
    c.fill(roundRectStroke(x0, y0, x1, y1, g.u(2.2), w), ink);
    // Clip: a tab straddling the top edge, set off from the board by a thin gap on big sizes.
    double cx0 = g.edge(8.5), cx1 = g.n - cx0, cy0 = g.edge(1.5), cy1 = g.edge(7);
    if (c.size() >= 32) {
        double gap = std::round(w * 0.6);
        c.erase(rect(cx0 - gap, cy0 - gap, cx1 + gap, cy1 + gap));
    }
    c.fill(roundRect(cx0, cy0, cx1, cy1, g.u(1.0)), ink);
    // Three written lines (the last one shorter), spaced evenly in whole pixels between the
    // clip and the bottom edge.
    double lx0 = g.edge(8.5), lx1 = g.n - lx0;
    double room = (y1 - w / 2) - cy1;
    double gap = std::max(1.0, std::floor((room - 3 * w) / 4));
    double top = cy1 + std::round((room - (3 * w + 2 * gap)) / 2);
    for (int i = 0; i < 3; ++i, top += w + gap) {
        c.fill(rect(lx0, top, i == 2 ? g.edge(13) : lx1, top + w), ink);
    }
}

void drawNotebook(IconImage& c, Rgba ink) {
    Grid g(c.size(), 1.6);
    double w = g.stroke;
    double x0 = g.mid(7), x1 = g.mid(19.5), y0 = g.mid(3), y1 = g.mid(21);
    c.fill(roundRectStroke(x0, y0, x1, y1, g.u(2), w), ink);
    // Spiral binding: rings crossing the left edge, with a gap cut around each one.
    double rx0 = g.edge(4), rx1 = g.edge(10);
    double rh = w;
    for (double ry : {6.5, 11.0, 15.5}) {
        double top = g.edge(ry);
        c.erase(rect(rx0 - w, top - w, rx0 + w, top + rh + w));
        c.fill(roundRect(rx0, top, rx1, top + rh, rh / 2), ink);
    }
    // Ruled lines.
    double lx0 = g.edge(12.5), lx1 = g.edge(16.5);
    for (double ly : {7.0, 11.0, 15.0}) {
        double top = g.edge(ly);
        c.fill(rect(lx0, top, lx1, top + w), ink);
    }
}

void drawCapture(IconImage& c, Rgba ink) {
    Grid g(c.size(), 1.8);
    double w = g.stroke;
    // Corner marks of a capture frame.
    double a = g.edge(2.5), b = g.n - a;
    double arm = g.len(5.5, 3);
    auto corner = [&](double x, double y, double sx, double sy) {
        double xe = x + sx * arm, ye = y + sy * arm;
        c.fill(rect(std::min(x, xe), std::min(y, y + sy * w), std::max(x, xe), std::max(y, y + sy * w)), ink);
        c.fill(rect(std::min(x, x + sx * w), std::min(y, ye), std::max(x, x + sx * w), std::max(y, ye)), ink);
    };
    corner(a, a, 1, 1);
    corner(b, a, -1, 1);
    corner(a, b, 1, -1);
    corner(b, b, -1, -1);
    // Lens in the middle.
    double mid = g.n / 2;
    double lineW = g.len(1.5);
    double outer = g.len(5.5, 3);
    c.fill(ring(mid, mid, outer - lineW / 2, lineW), ink);
    c.fill(disc(mid, mid, std::max(1.0, outer - 2 * lineW)), ink);
}

void drawText(IconImage& c, Rgba ink) {
    Grid g(c.size(), 2.6);
    double w = g.stroke;
    double mid = g.n / 2;
    // A serif capital T, built from bars.
    double top = g.edge(3.5);
    double bx0 = g.edge(4), bx1 = g.n - bx0;
    c.fill(rect(bx0, top, bx1, top + w), ink);
    double serif = std::max(1.0, std::round(w * 0.6));
    double drop = std::round(g.len(3.0, 2) + w * 0.5);
    c.fill(rect(bx0, top, bx0 + serif, top + drop), ink);
    c.fill(rect(bx1 - serif, top, bx1, top + drop), ink);
    // Stem, centred on the image (odd widths get an odd pixel count on an even image).
    double sw = w;
    if ((c.size() % 2 == 0) != (static_cast<int>(sw) % 2 == 0)) sw += 1;
    double bottom = g.edge(20.5);
    c.fill(rect(mid - sw / 2, top, mid + sw / 2, bottom), ink);
    double foot = std::round(g.u(4.0));
    if (c.size() % 2 != static_cast<int>(foot) % 2) foot += 1;
    double fh = std::max(1.0, std::round(w * 0.7));
    c.fill(rect(mid - foot / 2 - sw / 2, bottom - fh, mid + foot / 2 + sw / 2, bottom), ink);
}

void drawGear(IconImage& c, Rgba ink) {
    Grid g(c.size(), 2.0);
    double mid = g.n / 2;
    double body = g.u(7.0);
    double tip = g.u(10.5);
    double toothHalf = std::max(g.u(1.9), 1.0);
    int teeth = 8;
    std::vector<Shape> parts{disc(mid, mid, body)};
    for (int i = 0; i < teeth; ++i) {
        double ang = i * 2 * std::numbers::pi / teeth;
        double ca = std::cos(ang), sa = std::sin(ang);
        parts.push_back([=](double x, double y) {
            double dx = x - mid, dy = y - mid;
            double along = dx * ca + dy * sa;
            double across = -dx * sa + dy * ca;
            // Slightly tapered tooth with the tip rounded by the outer circle.
            double half = toothHalf * (1.0 - 0.18 * std::clamp((along - body) / (tip - body), 0.0, 1.0));
            return along > 0 && along <= tip && std::abs(across) <= half && std::hypot(dx, dy) <= tip;
        });
    }
    c.fill(unite(std::move(parts)), ink);
    c.erase(disc(mid, mid, std::max(g.u(3.0), 1.6)));
}

// ---- Program icon ----------------------------------------------------------------------------

void drawApp(IconImage& c) {
    Grid g(c.size(), 2.0);
    double n = g.n;
    double inset = c.size() <= 24 ? 0.0 : g.edge(0.75);
    double radius = n * 0.22;
    Rgba light = hex(0x3A8BD6), deep = hex(0x1F5496);
    Paint gradient = [=](double, double y) {
        double t = std::clamp((y - inset) / (n - 2 * inset), 0.0, 1.0);
        return Rgba{light.r + (deep.r - light.r) * t, light.g + (deep.g - light.g) * t,
                    light.b + (deep.b - light.b) * t, 1.0};
    };
    c.fill(roundRect(inset, inset, n - inset, n - inset, radius), gradient);

    // A solid white sheet with ruled lines cut in the background colour, and a clip set off from
    // the sheet by a thin gap: solid shapes stay legible down to 16 pixels.
    Rgba white = hex(0xFFFFFF);
    double sx0 = g.edge(5.5), sx1 = n - sx0, sy0 = g.edge(5), sy1 = g.edge(20.5);
    c.fill(roundRect(sx0, sy0, sx1, sy1, std::max(1.0, g.u(1.5))), white);
    double line = g.len(1.4);
    double lx0 = g.edge(8.5), lx1 = n - lx0;
    int lines = c.size() >= 32 ? 3 : 2;
    double step = g.len(3.5, 2);
    double top = g.edge(lines == 3 ? 9.5 : 10.5);
    for (int i = 0; i < lines; ++i, top += step) {
        double right = (lines == 3 && i == 2) ? g.edge(13.5) : lx1;
        c.fill(roundRect(lx0, top, right, top + line, line >= 3 ? line / 2 : 0), gradient);
    }
    double cx0 = g.edge(9), cx1 = n - cx0, cy0 = g.edge(3), cy1 = g.edge(6.5);
    double gap = g.len(0.75);
    c.fill(roundRect(cx0 - gap, cy0 - gap, cx1 + gap, cy1 + gap, g.u(1.0) + gap), gradient);
    c.fill(roundRect(cx0, cy0, cx1, cy1, g.u(1.0)), white);
}

// ---- ICO writer ------------------------------------------------------------------------------

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// BITMAPINFOHEADER (height doubled for XOR + AND), bottom-up BGRA rows, then the AND mask.
std::vector<uint8_t> dibEntry(const IconImage& c) {
    const uint32_t n = static_cast<uint32_t>(c.size());
    const std::vector<uint8_t> pixels = c.bgra();
    const uint32_t maskStride = ((n + 31) / 32) * 4;
    std::vector<uint8_t> out;
    put32(out, 40);
    put32(out, n);
    put32(out, n * 2);
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // BI_RGB
    put32(out, n * n * 4 + maskStride * n);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (uint32_t row = n; row-- > 0;) {
        out.insert(out.end(), pixels.begin() + row * n * 4, pixels.begin() + (row + 1) * n * 4);
    }
    for (uint32_t row = n; row-- > 0;) {
        std::vector<uint8_t> mask(maskStride, 0);
        for (uint32_t x = 0; x < n; ++x) {
            if (pixels[(row * n + x) * 4 + 3] == 0) mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), mask.begin(), mask.end());
    }
    return out;
}

bool writeIco(const std::string& path, const std::vector<IconImage>& images) {
    std::vector<std::vector<uint8_t>> entries;
    for (const IconImage& c : images) entries.push_back(dibEntry(c));
    std::vector<uint8_t> file;
    put16(file, 0);
    put16(file, 1);  // icon
    put16(file, static_cast<uint32_t>(images.size()));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        int n = images[i].size();
        file.push_back(static_cast<uint8_t>(n >= 256 ? 0 : n));
        file.push_back(static_cast<uint8_t>(n >= 256 ? 0 : n));
        file.push_back(0);  // no palette
        file.push_back(0);
        put16(file, 1);   // planes
        put16(file, 32);  // bits per pixel
        put32(file, static_cast<uint32_t>(entries[i].size()));
        put32(file, offset);
        offset += static_cast<uint32_t>(entries[i].size());
    }
    for (const auto& e : entries) file.insert(file.end(), e.begin(), e.end());

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <outdir>\n");
        return 2;
    }
    const std::string dir = argv[1];

    std::vector<IconImage> app;
    for (int n : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
        app.emplace_back(n);
        drawApp(app.back());
    }
    if (!writeIco(dir + "/app.ico", app)) {
        std::fprintf(stderr, "icongen: cannot write %s/app.ico\n", dir.c_str());
        return 1;
    }

    using Glyph = void (*)(IconImage&, Rgba);
    const std::array<Glyph, 5> pages{drawClipboard, drawNotebook, drawCapture, drawText, drawGear};
    const std::array<Rgba, 2> inks{hex(0x1F2328), hex(0xF0F0F0)};  // for light and dark backgrounds
    for (size_t page = 0; page < pages.size(); ++page) {
        for (size_t dark = 0; dark < 2; ++dark) {
            std::vector<IconImage> images;
            for (int n : {16, 20, 24, 32, 48, 64}) {
                images.emplace_back(n);
                pages[page](images.back(), inks[dark]);
            }
            const std::string path = dir + "/page" + std::to_string(600 + 2 * page + dark) + ".ico";
            if (!writeIco(path, images)) {
                std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
