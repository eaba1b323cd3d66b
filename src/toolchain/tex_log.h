// The first error a TeX run reports in its log, for a message that tells the user why.
#pragma once

#include <string>
#include <string_view>

struct TexError {
    std::string message; // the "! ..." line, without the "! "; empty when the log has none
    int line = 0;        // from the "l.N" line that follows it; 0 when there is none
};

TexError firstTexError(std::string_view log);
