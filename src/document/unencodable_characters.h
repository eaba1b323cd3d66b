// The characters of a figure that a Shift_JIS document cannot hold, and the shapes that
// hold them, so that a save can name them before anything is written.
#pragma once

#include "model/figure.h"

#include <string>
#include <vector>

struct UnencodableCharacter {
    std::string character;   // UTF-8; one stray byte when the text is not UTF-8 there
    std::vector<int> shapes; // list numbers of the shapes holding it, each once, ascending
};

// Every character of the shapes' texts and colour names that code page 932 cannot hold,
// each once, in the order of the shapes; pack members count under their entry's number.
std::vector<UnencodableCharacter> charactersShiftJisCannotHold(const Figure& figure);

// One line for each of the first few characters ("é (U+00E9) in shape 3"), and a last
// one saying how many more there are: English for language 0, else Japanese.
std::vector<std::string> describeUnencodable(const std::vector<UnencodableCharacter>& found,
                                             int language);
