// The function shape's stored layout and the checks and texts of its definition.
#pragma once

#include <string>

// 1-based position of the single "=" outside parentheses; 0 when there is none;
// minus the position of the second one when there are two or more.
int serch_eq(const std::string& text);
