// Loading qtbase_ja from Qt's translations folder for the Japanese interface.
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installQtTranslations(int language, QObject& owner) {
    if (language == 0) return true;
    // qtbase holds the texts of QMessageBox, QFileDialog and QColorDialog.
    auto* translator = new QTranslator(&owner);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                          qtTranslationsFolder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
