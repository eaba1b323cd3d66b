// The margin around an EPS picture: its bounding box lines widened on every side.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct WidenedEps {
    std::string text;    // the EPS with widened bounding box lines; valid when badLine is empty
    std::string badLine; // the bounding box line whose numbers do not read, without its ending
};

// Copies an EPS with "%%BoundingBox:" lines widened by margin points on every side (numbers
// rounded to integers, "%6d") until the first "%%HiResBoundingBox:" line, which is widened
// with "%12.6f"; everything after it is copied unchanged. Lines end at every CR and every
// LF, and each keeps its ending. Fields are separated by blanks.
WidenedEps widenBoundingBox(std::string_view eps, int margin);

// The first "%%BoundingBox:" of an EPS (left, bottom, right, top in points); nothing when
// there is none or its numbers do not read.
std::optional<std::array<int, 4>> readBoundingBox(std::string_view eps);
