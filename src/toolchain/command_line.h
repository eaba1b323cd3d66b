// A parameter line of the settings as a list of program arguments: split into words the
// way a POSIX shell splits them, then the file placeholders filled in inside each word.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Words separated by blanks, tabs and line breaks. Single quotes keep everything up to the
// next single quote. Double quotes keep everything, except that a backslash escapes a
// dollar, a backquote, a double quote or a backslash and joins lines at a line break.
// Outside quotes a backslash keeps the next character (and joins lines at a line break).
// Nothing is expanded or run: ";", "|", "$(...)", "*" and "~" are ordinary characters.
// Empty when a quote is not closed.
std::optional<std::vector<std::string>> splitArguments(std::string_view line);

inline constexpr std::string_view InputFilePlaceholder = "#INPUTFILE#";
inline constexpr std::string_view OutputFilePlaceholder = "#OUTPUTFILE#";

// Every "#INPUTFILE#" and "#OUTPUTFILE#" (case-sensitive) in every word replaced by the
// file names in one pass, so that a file name that itself contains a placeholder is kept
// as it is.
std::vector<std::string> substituteFiles(const std::vector<std::string>& words,
                                         const std::string& inputFile,
                                         const std::string& outputFile);
