#pragma once
#include <QImage>

#include <string>

// The sheet map the open design was made on, kept while an update may replace its sheet's folder
// (pages/sheet_map_pin.h reads and keeps it).
struct SheetMapPin {
    std::string code;
    QImage map;
    bool pinned = false;
};
