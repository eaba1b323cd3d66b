// A black-and-white raster of a drawing, one bit per pixel: what the stripe fill reads to find
// an area and paints as it covers it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BitRaster {
  public:
    BitRaster() = default;
    BitRaster(int width, int height)
        : width_(width), height_(height),
          bits_((static_cast<size_t>(width) * height + 63) / 64, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Pixels outside the raster are not black.
    bool black(int x, int y) const {
        if (!contains(x, y)) return false;
        const size_t i = index(x, y);
        return (bits_[i / 64] >> (i % 64)) & 1u;
    }
    void setBlack(int x, int y) {
        if (!contains(x, y)) return;
        const size_t i = index(x, y);
        bits_[i / 64] |= uint64_t{1} << (i % 64);
    }
    size_t bytes() const { return bits_.size() * sizeof(uint64_t); }

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<uint64_t> bits_;
};
