// What "kreslit-cli export --help" adds to the usage: the preamble lines the TikZ and
// pict2e outputs need. Part of both programs, so that the help needs no Qt.
#include "cli/export_command.h"

#include "portable/portable_output.h"

#include <cstdio>
#include <utility>

void printExportDetails() {
    for (const auto& [name, format] : {std::pair{"OUT.tikz", PortableFormat::Tikz},
                                       std::pair{"OUT.pict2e.tex", PortableFormat::Pict2e}})
        std::printf("The preamble of a paper that inputs %s:\n%s", name,
                    portablePreamble(format).c_str());
    std::puts("With upLaTeX + dvipdfmx, give dvipdfmx as an option of \\documentclass.");
}
