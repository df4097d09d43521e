// Qt's own dialogs speak the user's language: its translations are installed for a Japanese
// locale and for no locale Qt has no translation for.
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, QtsOwnTextsFollowTheLocale)
{
    struct Case {
        const char* locale;
        bool installed;
        QString cancel;  // the message box and dialog button as Qt shows it
    };
    const Case cases[] = {{"ja_JP", true, QStringLiteral("キャンセル")}, {"C", false, QStringLiteral("Cancel")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator* translator = InstallQtTranslations(*QCoreApplication::instance(), QLocale(c.locale));
        EXPECT_EQ(translator != nullptr, c.installed);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

}  // namespace
