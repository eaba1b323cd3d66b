// kreslit-cli convert IN OUT [--ini FILE | --defaults]: reads a document and
// writes it again as the editor would save it.
#pragma once

#include <string>
#include <vector>

int runConvertCommand(const std::vector<std::string>& args);
