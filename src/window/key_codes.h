// The key codes now live with the editor core; this name stays for code that still
// includes it from here.
#pragma once

#include "editing/key_codes.h"
