#include "design/seal_format.h"

#include "design/design_value.h"

int& CSealFormat::s_nOldSheetType = OpenDesign().settings[kSettingSheetType];
int& CSealFormat::s_nOldSheetImage = OpenDesign().settings[kSettingSheetImage];
int& CSealFormat::s_nLayoutMode = OpenDesign().settings[kSettingLayoutMode];
int& CSealFormat::s_nTextColour = OpenDesign().settings[kSettingTextColour];
int& CSealFormat::s_bBold = OpenDesign().settings[kSettingBold];
int& CSealFormat::s_nJapaneseFace = OpenDesign().settings[kSettingJapaneseFace];
int& CSealFormat::s_nLatinFace = OpenDesign().settings[kSettingLatinFace];
int& CSealFormat::s_bLatinFace = OpenDesign().settings[kSettingLatinSample];
int& CSealFormat::s_nOldSheetPicture = OpenDesign().settings[kSettingSheetPicture];

std::string& g_strCurCode = OpenDesign().code;

CSealData2& CSealFormat::Orvanel() { return OpenDesign().orvanel; }

CSealData3& CSealFormat::Zolvi() { return OpenDesign().zolvi; }

CSealData& CSealFormat::Legacy()
{
    static CSealData table;
    return table;
}

std::string& CSealFormat::OtherFace() { return OpenDesign().otherFace; }

void CSealFormat::ResetSettings() { OpenDesign().settings = kStartingSettings; }

namespace {
template <typename Record>
void ResetSheetDesign(Record& record)
{
    record.m_bFrame = 0;
    record.m_crFrame = kNoFrameColour;
    record.ClearPieces();
}
}  // namespace

void CSealFormat::ResetDesign() { ClearDesign(OpenDesign()); }

void ClearDesign(Design& design)
{
    for (SettingIndex setting :
         {kSettingTextColour, kSettingBold, kSettingJapaneseFace, kSettingLatinFace, kSettingLatinSample})
        design.settings[setting] = kStartingSettings[setting];
    ResetSheets(design, kKindOrvanel);
    ResetSheets(design, kKindZolvi);
    ResetSheetDesign(design.orvanel);
    ResetSheetDesign(design.zolvi);
    design.otherFace.clear();
}

bool CSealFormat::IsModified(int kind)
{
    const SealDataCommon* record = RecordOf(kind);
    return record && record->m_bModified != 0;
}

void CSealFormat::ResetAll()
{
    ResetSettings();
    ResetSheets(kKindOrvanel);
    ResetSheets(kKindZolvi);
    Orvanel().Reset();
    Zolvi().Reset();
    OtherFace().clear();
    g_strCurCode.clear();
}

DesignLook CurrentLook() { return LookOfSettings(OpenDesign().settings); }

DesignLook LookOfSettings(const SettingValues& settings)
{
    return DesignLook{settings[kSettingLayoutMode],      settings[kSettingSheetType], settings[kSettingJapaneseFace],
                      settings[kSettingLatinFace],       settings[kSettingBold] != 0, settings[kSettingTextColour],
                      settings[kSettingLatinSample] != 0};
}

void UseFormat(const CatalogEntry& entry) { UseFormat(OpenDesign(), entry); }

void UseFormat(Design& design, const CatalogEntry& entry)
{
    ResetSheets(design, IsZolvi(entry) ? kKindZolvi : kKindOrvanel);
    if (IsZolvi(entry)) {
        design.zolvi.Reset();
        design.zolvi.CopyFrom(AsZolvi(entry));
    } else {
        design.orvanel.Reset();
        design.orvanel.CopyFrom(AsOrvanel(entry));
    }
}

namespace {
// The colour strings of ids 102 to 118, as the string table holds them.
constexpr unsigned long kTextColours[] = {0x000000, 0x0000ff, 0x008000, 0xff0000, 0x000080, 0xffff00,
                                          0x00ffff, 0x008080, 0x808080, 0x800000, 0x800080, 0x808000,
                                          0xff00ff, 0x00ff00, 0xaa00aa, 0xbb0000, 0xfffffe};
constexpr int kFirstColourId = 102;
constexpr int kColourCount = sizeof kTextColours / sizeof kTextColours[0];
}  // namespace

SealDataCommon* RecordOf(int kind) { return RecordIn(OpenDesign(), kind); }

void SetModified(int kind, bool modified)
{
    if (SealDataCommon* record = RecordOf(kind))
        record->m_bModified = modified ? 1 : 0;
}

std::vector<SealPiece>* PiecesOf(int kind) { return PiecesIn(OpenDesign(), kind); }

long TextColourValue(int id)
{
    if (id < kFirstColourId || id >= kFirstColourId + kColourCount)
        return -1;
    return static_cast<long>(kTextColours[id - kFirstColourId]);
}

int TextColourId(unsigned long value)
{
    for (int i = 0; i < kColourCount; ++i)
        if (kTextColours[i] == value)
            return kFirstColourId + i;
    return kNoTextColour;
}
