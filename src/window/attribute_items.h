// The frame's attribute boxes list the values in their own order and end with an empty
// item that stands for a mixed selection; these map the current attributes to items and back.
#pragma once

#include "model/shape_attributes.h"

enum class AttributeBox { Width, LineType, paint };

// The four named items that Ctrl+W, Ctrl+T and Ctrl+F cycle through.
inline constexpr int CycledItems = 4;

// The box's item of the value: the empty last item when the value is mixed.
int attributeItem(const ShapeAttributes& attributes, AttributeBox box);
// Sets the value from a box item; the empty item (or none) leaves it mixed.
void setAttributeFromItem(ShapeAttributes& attributes, AttributeBox box, int item);
