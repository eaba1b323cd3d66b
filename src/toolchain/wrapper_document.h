// The small LaTeX documents that typeset a figure for the export and the preview: the
// class and packages the settings ask for, and a page cut to the size of the picture.
#pragma once

#include "settings/settings.h"

#include <string>
#include <vector>

enum class WrapperPurpose {
    Export,  // the UTF-8 copy for upLaTeX: graphicx always (dvipdfmx ignores the rt special)
    Preview, // graphicx only when USEGRAPHICX is on
};

// The figure is \input from figureFile, a plain name in the work folder. compiler selects
// the document class (see documentClass). Lines end with "\n".
std::string wrapperDocument(const Settings& settings, WrapperPurpose purpose,
                            const std::string& compiler, const std::string& figureFile);

// The names of PACKAGEFILE (a comma-separated list), trimmed, without empty entries and
// without the packages in loaded (compared ignoring case).
std::vector<std::string> userPackages(const std::string& packageFile,
                                      const std::vector<std::string>& loaded);
