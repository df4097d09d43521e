#pragma once
// One typeface at one weight: a HarfBuzz font that measures and shapes, and, when loaded through
// Qt, the glyphs a painter draws with, from the same font tables so that measured and drawn glyphs
// always agree. Every size and rotation is derived from it; nothing is created while laying out or
// drawing.
#include "render/font_file.h"
#include "render/font_file_memo.h"
#include "render/typefaces.h"

#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

#include <cstdint>
#include <hb-ot.h>
#include <hb.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Every family name the font's own name table gives, in every language it gives one in
// ("IPAGothic", "IPAゴシック").
QStringList FamilyNames(const QRawFont& raw);

// Where fonts are loaded from: Qt's font database, which needs a GUI application object and gives
// the glyphs a painter draws; or the files fontconfig names, with no application at all, which is
// all a PDF export or a layout needs.
enum class FontLoading { kQt, kFiles };

// Glyphs of one shaped run, with advances in font units. `charIndex` maps each glyph to the
// character (not byte) of the run it came from.
struct ShapedRun {
    std::vector<quint32> glyphs;
    std::vector<double> advances;
    std::vector<int> charIndex;
    int charCount = 0;
    std::u32string characters;  // the run's characters, one each
};

class PoolFont {
public:
    // The first family of `choices` that is installed, or nothing.
    // Fonts loaded from their files ask `memo`, when given, before fontconfig.
    static std::unique_ptr<PoolFont> Load(const std::vector<FamilyChoice>& choices, bool bold,
                                          FontLoading loading = FontLoading::kQt, FontFileMemo* memo = nullptr);
    ~PoolFont();
    PoolFont(const PoolFont&) = delete;
    PoolFont& operator=(const PoolFont&) = delete;

    // Shapes a code page 932 run; `vertical` asks for the vertical glyph forms.
    ShapedRun Shape(const std::string& cp932Run, bool vertical) const;
    // The same, remembered: drawing shapes the same lines on every repaint, and the lines the layout
    // has just measured. The result stays valid until the next call.
    const ShapedRun& ShapeRemembered(const std::string& cp932Run, bool vertical) const;
    // Length of a run along its baseline, in 0.01 mm at `points`.
    int Extent(const std::string& cp932Run, bool vertical, int points) const;
    // Advances in font units of the run's first 1, 2, ... characters of `charBytes` bytes each, as
    // shaping each prefix alone gives them. The result stays valid until the next call. The layout
    // asks for them at every size it tries, so they are remembered for a while.
    const std::vector<double>& PrefixAdvances(const std::string& cp932Run, bool vertical, std::size_t charBytes) const;
    // Ascent plus descent, in 0.01 mm at `points`.
    int CellHeight(int points) const;
    // Ascent, in 0.01 mm at `points`.
    int Ascent(int points) const;

    double UnitsPerEm() const { return m_unitsPerEm; }
    // Font units to 0.01 mm at `points`.
    double Scale(int points) const;
    // The glyph source for a painter; pixel size in the painter's units. One font per size is kept,
    // so the glyphs Qt has rendered for it are reused by the next repaint. Only for fonts loaded
    // through Qt.
    const QRawFont& RawAt(double pixelSize) const;
    // A glyph's outline at `pixelSize`, with y growing downwards as a painter's does.
    QPainterPath GlyphOutline(std::uint32_t glyph, double pixelSize) const;
    // True when bold was asked for and the family has no bold face: drawing thickens the outlines.
    bool SyntheticBold() const { return m_syntheticBold; }
    QString Family() const { return m_family; }
    // The file the font was loaded from, which a PDF embeds it from; nothing when fontconfig does
    // not know it.
    std::optional<FontFileName> File() const;
    // One of the font's tables, empty when it has none.
    std::string Table(std::uint32_t tag) const;
    // The family of the table it was loaded for, as the table names it in every locale.
    const FamilyChoice& Choice() const { return m_choice; }

private:
    PoolFont() = default;
    static std::unique_ptr<PoolFont> LoadWithQt(const FamilyChoice& choice, bool bold);
    static std::unique_ptr<PoolFont> LoadFromFile(const FamilyChoice& choice, bool bold, FontFileMemo* memo);
    static std::unique_ptr<PoolFont> FromFile(const FontFileName& file, const FamilyChoice& choice, bool bold);
    void TakeFace(hb_face_t* face);

    // One shaping of a run: its glyphs, and the advances of its prefixes by their length in bytes,
    // NaN where a prefix must be shaped alone.
    struct RememberedRun {
        ShapedRun shaped;
        std::vector<double> prefixes;
    };

    // Shapes the code points in m_buffer.
    void ShapeInBuffer(const std::u32string& codePoints, bool vertical) const;
    // The run shaped in m_buffer.
    ShapedRun RunInBuffer(const std::u32string& codePoints) const;
    RememberedRun ShapeWithPrefixes(const std::string& cp932Run, bool vertical) const;
    // The run as remembered, shaped when it is not.
    RememberedRun& Remembered(const std::string& cp932Run, bool vertical) const;

    QRawFont m_raw;  // invalid for a font loaded from its file
    std::optional<FontFileName> m_file;
    QString m_family;
    FamilyChoice m_choice;
    hb_face_t* m_hbFace = nullptr;
    hb_font_t* m_hbFont = nullptr;
    hb_buffer_t* m_buffer = nullptr;  // every run is shaped in it, cleared in between
    double m_unitsPerEm = 1000;
    double m_ascent = 0;
    double m_descent = 0;
    bool m_syntheticBold = false;
    mutable std::unordered_map<std::string, RememberedRun> m_runs[2];  // by vertical forms
    mutable std::map<double, QRawFont> m_sized;
    mutable std::vector<double> m_charPrefixes;  // what PrefixAdvances gave last
};

// Points to the em size in 0.01 mm.
inline double EmUnits(int points) { return points * 2540.0 / 72.0; }
