// A PortablePicture as a tikzpicture whose x and y units are the document's \unitlength.
#pragma once

#include "portable/portable_picture.h"

#include <string>

std::string tikzPicture(const PortablePicture& picture);
