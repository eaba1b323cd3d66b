// What the string dialog edits of a string shape, apart from the dialog itself.
#pragma once

#include <string>

// Placement codes of a ShapeKind::Text shape (points[2].x), as the dialog's radios give them.
enum : int {
    AlignUpperLeft = 1,
    AlignLowerLeft = 2,
    AlignLowerRight = 3,
    AlignUpperRight = 4,
    AlignCenter = 5,
};

// What the dialog edits of a string shape: text, the placement code points[2].x and the background
// box flag points[3].x.
struct TextInput {
    std::string text;
    int alignment = AlignLowerLeft; // any other code than the five opens as lower left
    bool backgroundBox = false;     // a box in the background colour behind the text
    friend bool operator==(const TextInput&, const TextInput&) = default;
};
