// Writes the bundled sample designs into the design folder: make_sample_designs DATA_FOLDER OUT_FOLDER
// DATA_FOLDER holds "印刷情報"; each sample starts from one of its sheets as the selection page would.
#include "design/design_file.h"
#include "design/design_value.h"
#include "format/load_formats.h"
#include "platform/cp932.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One bundled sample: file is joined onto OUT_FOLDER, code is looked up in the catalog (and its
// fourth character is read for some sheets), layoutMode goes into the layout-mode setting, and
// frame switches the sticker frame on or off.
struct Sample {
    const char* file;
    const char* code;
    int layoutMode;
    bool frame;
    std::vector<const char*> texts;  // UTF-8, one per sticker from the first
};

// Returns false and leaves design untouched when the code is not in the catalog; otherwise it
// applies the format, then the sheet type, then ClearDesign, and only after that the layout mode
// and texts.
bool Choose(const SealCatalog& catalog, const Sample& sample, Design& design)
{
    const auto entry = FindFormat(catalog, sample.code);
    if (entry == catalog.end())
        return false;
    UseFormat(design, *entry);
    const bool zolvi = IsZolvi(*entry);
    if (zolvi)
        design.settings[kSettingSheetType] = 137 + (sample.code[3] - '0');
    ClearDesign(design);
    design.settings[kSettingLayoutMode] = sample.layoutMode;
    // Generic lambda so the same filling works on either record type.
    auto fill = [&](auto& record) {
        record.m_bFrame = sample.frame ? 1 : 0;
        record.m_crFrame = 0xC08040;  // a soft blue
        // Copies only as many texts as there are pieces; extra texts are dropped and surplus
        // pieces are not touched.
        for (std::size_t i = 0; i < sample.texts.size() && i < record.m_pieces.size(); ++i)
            record.m_pieces[i].m_strText = cp932::FromUtf8(sample.texts[i]);
    };
    if (zolvi)
        fill(design.zolvi);
    else
        fill(design.orvanel);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Setup failures exit with 2, per-sample failures with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_designs DATA_FOLDER OUT_FOLDER\n");
        return 2;
    }
    Catalog catalog;
    if (!LoadFormats(argv[1], catalog)) {
        std::fprintf(stderr, "%s\n", MissingPathMessage(catalog.dataDir).c_str());
        return 2;
    }
    const std::vector<Sample> samples = {
        {"名札サンプル.zvd", "M100AA00", 187, true,
         {"山田 太郎\n1年2組", "佐藤 花子\n1年2組", "鈴木 一郎\n1年3組", "Emily Brown\n1年3組", "田中 ゆい", "高橋 けん",
          "伊藤 さくら", "渡辺 そうた"}},
        {"たて書きサンプル.zvd", "M101AA00", 188, false,
         {"山田太郎", "佐藤花子", "鈴木一郎", "「音楽」", "国語ノート", "算数ドリル", "れんらく帳", "ﾌﾟﾘﾝﾄ入れ"}},
        {"折りシールサンプル.zvd", "M011AA00", 145, true,
         {"なまえ", "山田 太郎", "なまえ", "佐藤 花子", "クラス", "1年2組", "Name", "Emily"}},
    };
    for (const Sample& sample : samples) {
        Design design;
        // Stops at the first missing sheet; files already saved stay in OUT_FOLDER.
        if (!Choose(catalog.sheets, sample, design)) {
            std::fprintf(stderr, "make_sample_designs: sheet %s not found\n", sample.code);
            return 1;
        }
        // Choose has just found this code, so this lookup yields an entry and picks the file kind
        // matching the record Choose filled.
        const bool zolvi = IsZolvi(*FindFormat(catalog.sheets, sample.code));
        const std::filesystem::path out = std::filesystem::path(argv[2]) / sample.file;
        if (auto error = SaveDesignFile(out, design, zolvi ? kKindZolvi : kKindOrvanel)) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return 1;
        }
    }
    return 0;
}
