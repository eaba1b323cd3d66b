// Writing a file so that a failure leaves the old one untouched: the bytes go to a
// temporary file in the same folder, which then replaces the target in one rename.
#pragma once

#include <string>

// Throws DocumentError naming the file and the reason.
void writeFileAtomically(const std::string& path, const std::string& bytes);

// The whole file; throws DocumentError when it cannot be read.
std::string readWholeFile(const std::string& path);
