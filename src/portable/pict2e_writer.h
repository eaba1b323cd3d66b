// A PortablePicture as the document's own picture environment drawn with pict2e.
#pragma once

#include "portable/portable_picture.h"

#include <string>

std::string pict2ePicture(const PortablePicture& picture);
