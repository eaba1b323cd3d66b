// How well two rasterised pages agree: the ink of each (pixels darker than a threshold),
// dilated by two pixels, and the intersection over the union of the two. Prints one line
// per page pair, "IOU REFERENCE_INK OTHER_INK" (ink in pixels before dilation).
// Usage: ink_overlap REFERENCE.pgm OTHER.pgm [REFERENCE.pgm OTHER.pgm ...] (binary PGM, P5)
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Antialiased edges and light fills alike count from here (0 black, 255 white).
constexpr int InkBelow = 224;
// Chebyshev radius: a 5 × 5 square around every ink pixel.
constexpr int Dilation = 2;

struct Page {
    int width = 0, height = 0;
    std::vector<unsigned char> ink; // 1 where there is ink
    long inkCount = 0;
};

bool readPgm(const std::string& path, Page& page) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    if (!in || magic != "P5" || maxValue != 255 || page.width <= 0 || page.height <= 0)
        return false;
    in.get(); // the one white space after the header
    std::vector<unsigned char> gray(static_cast<size_t>(page.width) * page.height);
    in.read(reinterpret_cast<char*>(gray.data()), static_cast<std::streamsize>(gray.size()));
    if (!in) return false;
    page.ink.resize(gray.size());
    for (size_t i = 0; i < gray.size(); ++i) {
        page.ink[i] = gray[i] < InkBelow;
        page.inkCount += page.ink[i];
    }
    return true;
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
        if (!readPgm(argv[k], a) || !readPgm(argv[k + 1], b)) {
            std::fprintf(stderr, "ink_overlap: cannot read %s or %s as binary PGM\n", argv[k],
                         argv[k + 1]);
            return 1;
        }
        if (a.width != b.width || a.height != b.height) {
            std::fprintf(stderr, "ink_overlap: %s and %s differ in size\n", argv[k], argv[k + 1]);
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
        std::printf("%.4f %ld %ld\n", iou, a.inkCount, b.inkCount);
    }
    return 0;
}
