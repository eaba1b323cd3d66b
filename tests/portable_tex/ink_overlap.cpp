// How well two rasterised pages agree: the ink of each (pixels darker than a threshold),
// dilated by two pixels, and the intersection over the union of the two; for colour pages
// also the share of ink pixels, of either page, that find a pixel of the same colour on the
// other page within those two pixels. Prints one line per page pair,
// "IOU REFERENCE_INK OTHER_INK COLOUR_MATCH" (ink in pixels before dilation; the colour match
// is 1 for gray pages).
// Usage: ink_overlap REFERENCE OTHER [REFERENCE OTHER ...] (binary PGM or PPM: P5 or P6)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Antialiased edges and light fills alike count from here (0 black, 255 white).
constexpr int InkBelow = 224;
// Chebyshev radius: a 5 × 5 square around every ink pixel.
constexpr int Dilation = 2;

// Colours this close in every channel are the same colour drawn twice (antialiasing and
// the rasteriser's rounding differ a little from one drawing to the other).
constexpr int SameColour = 48;

struct Page {
    int width = 0, height = 0;
    int channels = 1;
    std::vector<unsigned char> pixels; // channels bytes a pixel
    std::vector<unsigned char> ink;    // 1 where there is ink
    long inkCount = 0;
};

bool readPage(const std::string& path, Page& page) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    if (!in || (magic != "P5" && magic != "P6") || maxValue != 255 || page.width <= 0 ||
        page.height <= 0)
        return false;
    page.channels = magic == "P6" ? 3 : 1;
    in.get(); // the one white space after the header
    const size_t count = static_cast<size_t>(page.width) * page.height;
    page.pixels.resize(count * page.channels);
    in.read(reinterpret_cast<char*>(page.pixels.data()),
            static_cast<std::streamsize>(page.pixels.size()));
    if (!in) return false;
    page.ink.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = &page.pixels[i * page.channels];
        // The luminance a gray rendering would give.
        const int gray = page.channels == 1 ? p[0] : (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
        page.ink[i] = gray < InkBelow;
        page.inkCount += page.ink[i];
    }
    return true;
}

bool sameColour(const Page& a, size_t i, const Page& b, size_t j) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a.pixels[i * 3 + c] - b.pixels[j * 3 + c]) > SameColour) return false;
    return true;
}

// How many ink pixels of a have a pixel of the same colour in b within Dilation.
long matchedColours(const Page& a, const Page& b) {
    long matched = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const size_t i = static_cast<size_t>(y) * a.width + x;
            if (!a.ink[i]) continue;
            bool found = false;
            for (int v = std::max(0, y - Dilation);
                 v <= std::min(b.height - 1, y + Dilation) && !found; ++v)
                for (int u = std::max(0, x - Dilation);
                     u <= std::min(b.width - 1, x + Dilation) && !found; ++u)
                    found = sameColour(a, i, b, static_cast<size_t>(v) * b.width + u);
            matched += found;
        }
    return matched;
}

// The running maximum over 2·Dilation + 1 pixels, along rows and then along columns.
std::vector<unsigned char> dilated(const Page& page) {
    const int w = page.width, h = page.height;
    std::vector<unsigned char> rows(page.ink.size()), out(page.ink.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char v = 0;
            for (int d = std::max(0, x - Dilation); d <= std::min(w - 1, x + Dilation) && !v; ++d)
                v = page.ink[static_cast<size_t>(y) * w + d];
            rows[static_cast<size_t>(y) * w + x] = v;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char v = 0;
            for (int d = std::max(0, y - Dilation); d <= std::min(h - 1, y + Dilation) && !v; ++d)
                v = rows[static_cast<size_t>(d) * w + x];
            out[static_cast<size_t>(y) * w + x] = v;
        }
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc % 2 == 0) {
        std::fputs("usage: ink_overlap REFERENCE.pgm OTHER.pgm [...]\n", stderr);
        return 2;
    }
    for (int k = 1; k + 1 < argc; k += 2) {
        Page a, b;
        if (!readPage(argv[k], a) || !readPage(argv[k + 1], b)) {
            std::fprintf(stderr, "ink_overlap: cannot read %s or %s as binary PGM or PPM\n",
                         argv[k], argv[k + 1]);
            return 1;
        }
        if (a.width != b.width || a.height != b.height || a.channels != b.channels) {
            std::fprintf(stderr, "ink_overlap: %s and %s differ in size or kind\n", argv[k],
                         argv[k + 1]);
            return 1;
        }
        const std::vector<unsigned char> da = dilated(a), db = dilated(b);
        long both = 0, either = 0;
        for (size_t i = 0; i < da.size(); ++i) {
            both += da[i] & db[i];
            either += da[i] | db[i];
        }
        // Two empty pages agree.
        const double iou = either == 0 ? 1.0 : static_cast<double>(both) / either;
        double colourMatch = 1.0;
        if (a.channels == 3 && a.inkCount + b.inkCount > 0)
            colourMatch = static_cast<double>(matchedColours(a, b) + matchedColours(b, a)) /
                          static_cast<double>(a.inkCount + b.inkCount);
        std::printf("%.4f %ld %ld %.4f\n", iou, a.inkCount, b.inkCount, colourMatch);
    }
    return 0;
}
