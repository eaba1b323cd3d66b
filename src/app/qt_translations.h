// Qt's own texts (standard buttons, file and colour dialogs) in the interface's language:
// the Japanese interface loads Debian's qt6-translations-l10n files.
#pragma once

#include <QString>

class QObject;

// Installs Qt's translations for the language (0 English, 1 Japanese) on the application,
// owned by owner (they leave the application with it). English needs none. False when
// a Japanese file is missing: Qt then speaks English, which is not an error.
bool installQtTranslations(int language, QObject& owner);

// The folder the Qt translation files are read from.
QString qtTranslationsFolder();
