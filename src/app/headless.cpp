#include "app/headless.h"

#include "app/headless_fill.h"
#include "app/progress_line.h"
#include "app/record_json.h"
#include "design/design_file.h"
#include "design/design_value.h"
#include "design/sheet_list.h"
#include "format/label_sheet.h"
#include "format/load_formats.h"
#include "labels/label_database.h"
#include "platform/cp932.h"
#include "render/design_layout.h"
#include "render/export_sheets.h"
#include "render/font_file.h"
#include "render/font_pool.h"
#include "render/missing_fonts.h"
#include "render/print_page.h"
#include "text/layout_sheet.h"
#include "text/line_break_setting.h"

#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

namespace {

// Where the fonts' files, as fontconfig names them, are remembered between commands.
constexpr const char* kFontFilesMemo = "font-files";

// The user's own choice among the Japanese typefaces.
constexpr int kOtherJapaneseFace = 2;

// The fonts of a design's look for one command. A PDF or a layout takes them from their files,
// with no Qt application at all; pictures are drawn by a painter with Qt's fonts, which need Qt's
// font database and so an application object: the offscreen platform gives one without any
// display, and with no event loop to run the plain event dispatcher serves. Only the faces of the
// look are loaded, and every font of them that is missing is named on `err`. The fonts go before
// the application does.
class FontsWithoutDisplay {
public:
    FontsWithoutDisplay(const Design& design, FontLoading loading, const ProgramFolders& folders, std::ostream& err)
        : m_fonts(loading, folders.userState / kFontFilesMemo)
    {
        const DesignLook look = LookOf(design);
        if (loading == FontLoading::kQt && !QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_NO_GLIB", "1");
            m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        }
        m_fonts.CreateFaces(look.japaneseFace, look.latinFace, look.bold);
        if (look.japaneseFace == kOtherJapaneseFace && !design.otherFace.empty())
            m_fonts.CreateOther(design.otherFace);
        const std::vector<MissingFont> missing = MissingFonts(m_fonts, look.japaneseFace, look.latinFace, look.bold);
        for (const MissingFont& font : missing)
            err << MissingFontMessage(font) << '\n';
        m_drawable = !AnyUndrawable(missing);
    }

    ~FontsWithoutDisplay()
    {
        // Fonts loaded from their files started fontconfig without Qt, so nothing else lets go of it.
        if (!QCoreApplication::instance())
            ReleaseFontconfig();
    }
    FontsWithoutDisplay(const FontsWithoutDisplay&) = delete;
    FontsWithoutDisplay& operator=(const FontsWithoutDisplay&) = delete;

    // False when some text of the look has no font to be drawn with: the command then writes
    // nothing rather than blank stickers.
    bool Drawable() const { return m_drawable; }
    const CFontPool& Fonts() const { return m_fonts; }

private:
    bool m_drawable = true;
    int m_argc = 1;
    char m_name[8] = "velmaro";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
    CFontPool m_fonts;  // declared last: released first
};

// Lays `design` on the sheet of `kind` out with the real fonts, as the pages do before drawing;
// false when its text has no font.
bool LayOutOpenedDesign(const ProgramFolders& folders, Design& design, int kind, LineBreaks breaks, std::ostream& err)
{
    FontsWithoutDisplay fonts(design, FontLoading::kFiles, folders, err);
    if (!fonts.Drawable())
        return false;
    LayOutDesign(design, kind, breaks, fonts.Fonts());
    return true;
}

const char* const kUsage =
    "usage: velmaro [FILE.zvd | --sheet NAME]\n"
    "       velmaro --catalog\n"
    "       velmaro --info [--layout [--plain-breaks]] FILE.zvd\n"
    "       velmaro --export OUT.pdf|OUT.png FILE.zvd|--sheet NAME [--offset DX,DY] [--plain-breaks]\n"
    "               [--fill LIST [--column NAME|N] | --series PREFIX,START,STEP,COUNT,DIGITS[,SUFFIX]]\n"
    "               [--from STICKER]\n"
    "       velmaro --version | --help\n";

constexpr const char* kPlainBreaks = "--plain-breaks";

// One line for each option, as in the manual page velmaro(1).
const char* const kHelp =
    "Usage: velmaro [FILE.zvd | --sheet NAME]\n"
    "       velmaro OPTION...\n"
    "Design text for pre-cut sticker sheets and print it; without an option the wizard opens,\n"
    "with FILE.zvd that design.\n"
    "\n"
    "  --catalog                      list the sheet catalog, one JSON object per line\n"
    "  --info [--layout] FILE.zvd     print the design file as read (laid out with --layout), as JSON\n"
    "  --export OUT FILE.zvd [--offset DX,DY]\n"
    "                                 write the sheet as it would print to OUT (.pdf or .png),\n"
    "                                 shifted by DX,DY in 0.01 mm; several sheets: a PDF page\n"
    "                                 each, or OUT-1.png, OUT-2.png, ...\n"
    "  --sheet NAME                   a new design with the default look on the sheet NAME names (its\n"
    "                                 code, the search code on its pack, or a label's \"BRAND PART\"):\n"
    "                                 with --export in place of FILE.zvd, or alone to open the wizard\n"
    "  --fill LIST                    with --export: fill the stickers with the entries of LIST, one a\n"
    "                                 line (a CSV or TSV file: one column of it), onto as many sheets\n"
    "                                 as it takes; LIST - reads standard input\n"
    "  --column NAME|N                with --fill: the column of a CSV or TSV list, by its header or\n"
    "                                 number (the first line is the header)\n"
    "  --series PREFIX,START,STEP,COUNT,DIGITS[,SUFFIX]\n"
    "                                 with --export: fill with numbered entries, e.g. No.,1,1,120,3\n"
    "  --from STICKER                 with --fill or --series: start at sticker STICKER (from 1)\n"
    "  --plain-breaks                 with --export or --info --layout: break lines between any two\n"
    "                                 characters, as before the line-breaking rules\n"
    "  --version                      print the version and exit\n"
    "  --help                         print this help and exit\n"
    "\n"
    "Sheets are read from the program's data folder and from $XDG_DATA_HOME/velmaro/印刷情報;\n"
    "settings from $XDG_CONFIG_HOME/velmaro/velmaro.ini when present. See velmaro(1).\n";

// The maker's sheets and the user's, without the label database.
bool LoadMakerSheets(const ProgramFolders& folders, Catalog& catalog, std::ostream& err)
{
    if (LoadFormats(folders.programData, folders.userData, catalog))
        return true;
    err << MissingPathMessage(catalog.dataDir) << '\n';
    return false;
}

// Label sheets come after every other sheet, so adding them changes no sheet already listed.
void AppendLabelDatabase(Catalog& catalog, std::ostream& err)
{
    AppendLabelSheets(LoadLabelDatabase(err).sheets, catalog.sheets);
}

// The catalog of the program and the user, as the wizard would load it at start.
bool LoadCatalog(const ProgramFolders& folders, Catalog& catalog, std::ostream& err)
{
    if (!LoadMakerSheets(folders, catalog, err))
        return false;
    AppendLabelDatabase(catalog, err);
    return true;
}

// One JSON object per catalog entry, in catalog order.
int PrintCatalog(const ProgramFolders& folders, std::ostream& out, std::ostream& err)
{
    Catalog catalog;
    if (!LoadCatalog(folders, catalog, err))
        return kExitFailure;
    for (const CatalogEntry& entry : catalog.sheets) {
        JsonWriter json;
        if (!IsZolvi(entry) && IsLabelSheet(AsOrvanel(entry)))
            WriteLabelSheetJson(json, AsOrvanel(entry));
        else
            std::visit([&json](const auto& record) { WriteRecordJson(json, record); }, entry);
        out << json.Text() << '\n';
    }
    return 0;
}

// The code of the sheet the opened design is on.
const std::string& OpenedSheetCode(const Design& design, const OpenDesignResult& opened)
{
    return HoldsOrvanel(opened.variant) ? design.orvanel.m_strCode : design.zolvi.m_strCode;
}

// Opens a design file as the wizard would, with the whole catalog. Reading the label database
// costs more than the rest of a one-sheet export, so it is read only when the design's sheet is
// not one of the maker's or the user's; the design is then opened again with it.
bool OpenForCommand(const ProgramFolders& folders, const std::string& file, Design& design, OpenDesignResult& opened,
                    std::ostream& err)
{
    Catalog catalog;
    if (!LoadMakerSheets(folders, catalog, err))
        return false;
    opened = OpenDesignFile(file, catalog.sheets, design);
    if (!opened.ok || FindFormat(catalog.sheets, OpenedSheetCode(design, opened)) == catalog.sheets.end()) {
        AppendLabelDatabase(catalog, err);
        design = Design{};
        opened = OpenDesignFile(file, catalog.sheets, design);
    }
    if (!opened.ok)
        err << opened.error << '\n';
    else if (!opened.warning.empty())
        err << opened.warning << '\n';
    return opened.ok;
}

// The design file as opening it would leave the design (laid out first with `layout`): one JSON
// object on one line.
int PrintDesignInfo(const ProgramFolders& folders, const std::string& file, std::optional<LineBreaks> layout,
                    std::ostream& out, std::ostream& err)
{
    Design design;
    OpenDesignResult opened;
    if (!OpenForCommand(folders, file, design, opened, err))
        return kExitFailure;
    if (layout &&
        !LayOutOpenedDesign(folders, design, HoldsOrvanel(opened.variant) ? kKindOrvanel : kKindZolvi, *layout, err))
        return kExitFailure;
    JsonWriter json;
    json.BeginObject();
    json.Key("variant").String(VariantName(opened.variant));
    json.Key("designKind").Int(opened.designKind);
    json.Key("advance").Bool(opened.advance);
    json.Key("strCurCode").String(cp932::ToUtf8(design.code));
    json.Key("settings");
    WriteSettingsJson(json, design.settings);
    json.Key("otherFace").String(cp932::ToUtf8(design.otherFace));
    json.Key("record");
    if (HoldsOrvanel(opened.variant))
        WriteRecordJson(json, design.orvanel);
    else
        WriteRecordJson(json, design.zolvi);
    json.EndObject();
    out << json.Text() << '\n';
    return 0;
}

// "DX,DY" in 0.01 mm.
bool ParseOffsets(const std::string& text, QPoint& offsets)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    try {
        std::size_t used = 0;
        const int dx = std::stoi(text.substr(0, comma), &used);
        if (used != comma)
            return false;
        const std::string rest = text.substr(comma + 1);
        const int dy = std::stoi(rest, &used);
        if (used != rest.size())
            return false;
        offsets = QPoint(dx, dy);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The options from `first` on, each with its value; false for any other or a repeated one.
bool ParseExportOptions(const std::vector<std::string>& args, std::size_t first, QPoint& offsets, FillRequest& fill)
{
    bool offsetGiven = false;
    for (std::size_t i = first; i + 1 < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        if (name == "--offset" && !offsetGiven) {
            offsetGiven = true;
            if (!ParseOffsets(value, offsets))
                return false;
        } else if (!TakeFillOption(name, value, fill)) {
            return false;
        }
    }
    return args.size() >= first && (args.size() - first) % 2 == 0 && FillOptionsComplete(fill);
}

// A new design with the default look on the sheet `name` names (a code, the search code, or a
// label product's "BRAND PART"), as choosing it on the selection page makes one.
bool NewDesignOnSheet(const ProgramFolders& folders, const std::string& name, Design& design, int& kind,
                      std::ostream& err)
{
    Catalog catalog;
    if (!LoadCatalog(folders, catalog, err))
        return false;
    const auto entry = FindNamedSheet(catalog.sheets, name);
    if (entry == catalog.sheets.end()) {
        err << "シート「" << name << "」が見つかりませんでした。\n";
        return false;
    }
    const SheetChoice choice = ChoiceOf(MakeSheetListItem(*entry));
    design = Design{};
    design.settings[kSettingLayoutMode] = choice.layoutMode;
    if (choice.family)
        design.settings[kSettingSheetType] = choice.family;
    design.code = CodeOf(*entry);
    UseFormat(design, *entry);
    ClearDesign(design);
    kind = choice.designKind;
    return true;
}

// --export OUT FILE [--offset DX,DY] [--fill LIST ... | --series ...]: the sheets exactly as they
// would print.
int ExportDesign(const ProgramFolders& folders, const std::vector<std::string>& args, LineBreaks breaks,
                 std::ostream& err)
{
    QPoint offsets;
    FillRequest fill;
    const bool newDesign = args[2] == "--sheet";
    if (!ParseExportOptions(args, newDesign ? 4 : 3, offsets, fill)) {
        err << kUsage;
        return kExitFailure;
    }
    Design design;
    int kind = kKindNone;
    if (newDesign) {
        if (!NewDesignOnSheet(folders, args[3], design, kind, err))
            return kExitFailure;
    } else {
        OpenDesignResult opened;
        if (!OpenForCommand(folders, args[2], design, opened, err))
            return kExitFailure;
        kind = opened.designKind != kKindNone ? opened.designKind
                                              : (HoldsOrvanel(opened.variant) ? kKindOrvanel : kKindZolvi);
    }
    std::vector<FilledEntry> filled;
    if (fill.Wanted() && !FillFromRequest(fill, design, kind, filled, err))
        return kExitFailure;
    FontsWithoutDisplay fonts(design, ExportsPictures(args[1]) ? FontLoading::kQt : FontLoading::kFiles, folders, err);
    if (!fonts.Drawable())
        return kExitFailure;
    std::vector<StickerPlace> overflowing;
    design.offsets = PrintOffsets{offsets.x(), offsets.y()};
    const std::string error =
        ExportSheets(args[1], std::move(design), kind, breaks, overflowing, fonts.Fonts(), ProgressLine(err));
    if (!error.empty()) {
        err << error << '\n';
        return kExitFailure;
    }
    ReportOverflow(fill, filled, overflowing, err);
    return 0;
}

// The user's line breaking, or plain breaks when `args` hold "--plain-breaks", which is then taken
// out of them.
LineBreaks TakeLineBreaks(std::vector<std::string>& args)
{
    const auto plain = std::find(args.begin(), args.end(), kPlainBreaks);
    if (plain == args.end())
        return UserLineBreaks();
    args.erase(plain);
    return LineBreaks::kPlain;
}

}  // namespace

bool IsHeadlessCommand(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[0] == "--sheet")
        return false;
    return !args.empty() && args[0].rfind("--", 0) == 0;
}

int RunHeadless(const std::vector<std::string>& args, const ProgramFolders& folders,
                std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && args[0] == "--version") {
        out << "velmaro " << VELMARO_VERSION << '\n';
        return 0;
    }
    if (args.size() == 1 && args[0] == "--help") {
        out << kHelp;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--catalog")
        return PrintCatalog(folders, out, err);
    if (args.size() == 2 && args[0] == "--info")
        return PrintDesignInfo(folders, args[1], std::nullopt, out, err);
    std::vector<std::string> options = args;
    const LineBreaks breaks = TakeLineBreaks(options);
    if (options.size() == 3 && options[0] == "--info" && options[1] == "--layout")
        return PrintDesignInfo(folders, options[2], breaks, out, err);
    if (options.size() >= 3 && options[0] == "--export")
        return ExportDesign(folders, options, breaks, err);
    err << kUsage;
    return kExitFailure;
}
