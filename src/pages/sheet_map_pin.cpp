/*
 * Keeps the open design's sheet map as read when its sheet was chosen. It is read again only when
 * no map is pinned or the code asked for differs.
 */
#include "pages/sheet_map_pin.h"

#include "controls/picture_file.h"
#include "format/load_formats.h"
#include "format/sheet_rules.h"
#include "pages/program_folder.h"

void PinSheetMap(SheetMapPin& pin, const Catalog& catalog, const std::string& code)
{
    pin = {code, ReadPictureFile(ToQString(SheetFolder(catalog, code) / kNumberedSheetPicture)), true};
}

QImage PinnedSheetMap(SheetMapPin& pin, const Catalog& catalog, const std::string& code)
{
    if (!pin.pinned || pin.code != code)
        PinSheetMap(pin, catalog, code);
    return pin.map;
}
