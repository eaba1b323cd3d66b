// The number of sides of a regular polygon as typed into the side-count dialog: the whole
// number rule shared by the dialog and the polygon tool that reads the dialog's field.
#pragma once

#include <optional>
#include <string_view>

inline constexpr int MinPolygonSides = 3;
// A ShapeKind::RegularPolygon shape keeps its vertices and the closing point in
// the 100 points of a record.
inline constexpr int MaxPolygonSides = 98;
// The dialog refuses one side fewer than a shape can hold; the tool still takes 98.
inline constexpr int MaxDialogSides = 97;

// The whole number in text (blanks around it and a leading sign allowed) when it lies in
// MinPolygonSides..maxSides; nothing for an empty, malformed or out-of-range text.
std::optional<int> parsePolygonSides(std::string_view text, int maxSides = MaxPolygonSides);
