// Texts that go into a document line: the text of a shape and the colour names.
// Control characters would end the line early or reach TeX as invalid input.
#pragma once

#include <string>
#include <string_view>

// True when text holds a control character: C0 (below U+0020), DEL, or C1 (U+0080
// to U+009F, as UTF-8).
bool hasControlCharacters(std::string_view text);

// The text with every tab turned into a space and every other control character left
// out; the rest (UTF-8) unchanged.
std::string withoutControlCharacters(std::string_view text);
