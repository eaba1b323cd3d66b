// Shared pieces of the renderer tests: an offscreen Qt application for fonts, shapes
// built in one line, and pixel readings of a canvas.
#pragma once

#include "model/shape.h"
#include "render/canvas.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace render_test {

inline constexpr ScreenColor White = 0xFFFFFF;

// Fonts need a QGuiApplication (the offscreen platform needs no display). It lives
// while the tests run and goes before the program's own teardown, which it must not outlive.
class GuiEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[13] = "render_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

inline ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// A finished shape: polygons repeat their first point, polylines their last, as stored.
inline Shape makeShape(ShapeKind kind, std::initializer_list<Point> points,
                       PenWidth width = PenWidth::Thin, int penType = PenType::Solid,
                       int paint = Paint::None) {
    Shape s;
    s.kind = kind;
    s.penWidth = width;
    s.penType = static_cast<uint8_t>(penType);
    s.paint = static_cast<uint8_t>(paint);
    s.foreColor = 0;
    s.backColor = White;
    for (Point p : points)
        s.points[s.pointCount++] = p;
    if (kind == ShapeKind::Polygon)
        for (int i = s.pointCount; i < PointsPerShape; ++i)
            s.points[i] = s.points[0];
    if (kind == ShapeKind::Polyline)
        for (int i = s.pointCount; i < PointsPerShape; ++i)
            s.points[i] = s.points[s.pointCount - 1];
    return s;
}

// Runs of non-white pixels along row y, as (first x, length).
inline std::vector<std::pair<int, int>> rowRuns(const Canvas& c, int y) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < c.width(); ++x) {
        if (c.pixel(x, y) == White) continue;
        if (!runs.empty() && runs.back().first + runs.back().second == x)
            ++runs.back().second;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

// Non-white pixels along column x.
inline int columnInk(const Canvas& c, int x) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        n += c.pixel(x, y) != White;
    return n;
}

inline int inkIn(const Canvas& c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += c.pixel(x, y) != White && c.pixel(x, y) != -1;
    return n;
}

inline bool anyInk(const Canvas& c) {
    return inkIn(c, 0, 0, c.width(), c.height()) > 0;
}

} // namespace render_test
