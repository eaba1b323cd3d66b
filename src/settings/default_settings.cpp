/*
 * Copies the listed fields one by one from a default-constructed Settings, leaving every other
 * field of s as it was. The dialogs' initial folder is cleared, and their extension and filter
 * come from DefaultDocumentExtension and the caller's fileFilter.
 */
#include "settings/default_settings.h"

void restoreDefaultSettings(Settings& s, const std::string& fileFilter) {
    const Settings start;
    s.veryThin = start.veryThin;
    s.thin = start.thin;
    s.thick = start.thick;
    s.veryThick = start.veryThick;
    s.darkGray = start.darkGray;
    s.lightGray = start.lightGray;
    s.dotGap = start.dotGap;
    s.dashLength = start.dashLength;
    s.cursorColor = start.cursorColor;
    s.selectColor = start.selectColor;
    s.moveColor = start.moveColor;
    s.history = start.history;
    s.gridLength = start.gridLength;
    s.unitLength = start.unitLength;
    s.winDviPro = start.winDviPro;
    s.useGraphicx = start.useGraphicx;
    s.colorOutput = start.colorOutput;
    s.useXcolor = start.useXcolor;
    s.boundingBoxMargin = start.boundingBoxMargin;
    s.initialDir.clear();
    s.defaultExt = DefaultDocumentExtension;
    s.filter = fileFilter;
}
