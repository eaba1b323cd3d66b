// The black-and-white raster of a figure that the stripes tool reads: every shape but the
// strings drawn solid black on white, one bit a pixel, without a full-size image on the way.
#pragma once

#include "curves/bit_raster.h"
#include "model/drawing_settings.h"
#include "model/figure.h"

// Rows of the grey band the shapes are drawn on before they are packed into bits.
inline constexpr int SolidRasterBandRows = 512;

// The figure at unitsPerPixel as a width × height raster: a pixel is black where a shape
// drew it exactly black. The shapes are drawn band by band; those whose extents miss a band
// are left out of it.
BitRaster solidRaster(Figure& figure, int width, int height, const DrawingSettings& settings,
                      int unitsPerPixel, int bandRows = SolidRasterBandRows);
