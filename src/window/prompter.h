// The prompter interface now lives with the editor core; this name stays for code that
// still includes it from here.
#pragma once

#include "editing/prompter.h"
