// Attribute box items and the current attributes.
#include "window/attribute_items.h"

#include <iterator>

namespace {

// Line type to its item in the box, which lists Normal, Dashed, Dotted, Nothing, DashDot,
// DashDotDot.
constexpr int PenTypeItem[] = {0, 1, 2, 4, 5, 3};
// The empty last item of each box.
constexpr int MixedWidthItem = 4;
constexpr int MixedTypeItem = 6;
constexpr int MixedPaintItem = 4;
constexpr int NamedWidths = 4;
constexpr int NamedPaints = 4;

} // namespace

int attributeItem(const ShapeAttributes& a, AttributeBox box) {
    switch (box) {
    case AttributeBox::Width:
        return a.width ? *a.width : MixedWidthItem;
    case AttributeBox::LineType:
        return a.lineType && *a.lineType < std::size(PenTypeItem) ? PenTypeItem[*a.lineType]
                                                                  : MixedTypeItem;
    case AttributeBox::paint:
        return a.paint ? *a.paint : MixedPaintItem;
    }
    return 0;
}

void setAttributeFromItem(ShapeAttributes& a, AttributeBox box, int item) {
    switch (box) {
    case AttributeBox::Width:
        a.width = item >= 0 && item < NamedWidths ? std::optional(static_cast<PenWidth>(item))
                                                  : std::nullopt;
        break;
    case AttributeBox::LineType:
        a.lineType = item >= 0 && item < MixedTypeItem ? std::optional(penTypeFromIndex(item))
                                                       : std::nullopt;
        break;
    case AttributeBox::paint:
        a.paint = item >= 0 && item < NamedPaints ? std::optional(static_cast<uint8_t>(item))
                                                  : std::nullopt;
        break;
    }
}
