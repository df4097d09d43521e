#pragma once
// Qt's own dialogs (print, file, message box buttons) speak the user's language: Qt's
// translations of itself, from the folder Qt was built to read them from (Debian's
// qt6-translations-l10n).
class QCoreApplication;
class QLocale;
class QTranslator;

// Installs the translation of Qt's own texts for `locale` into `app`, which owns it; nullptr when
// there is none for it (the C locale, English, or the package is not installed).
QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale);
