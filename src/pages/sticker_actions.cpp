/*
 * Builds the size list's texts from kFontSizes and finds the entry for a size in tenths of a
 * point.
 */
#include "pages/sticker_actions.h"

#include "format/font_sizes.h"

QStringList SizeListTexts()
{
    QStringList texts;
    for (int points : kFontSizes)
        texts << QString::number(points);
    return texts;
}

int SizeListIndex(const QStringList& entries, int sizeTenths, int defaultSize)
{
    // Integer division drops the tenths, so 105 gives "10"; -1 uses defaultSize instead.
    const QString wanted = QString::number((sizeTenths == -1 ? defaultSize : sizeTenths) / 10);
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(wanted))
            return i;
    return -1;
}
