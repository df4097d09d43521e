/*
 * Answers the layout's measuring questions with the pool's fonts, in 0.01 mm. Each call picks a
 * PoolFont from the face and bold flag and turns the size index into points through the pool. It
 * then asks the font for a run's extent and cell height, or for every prefix's advance from one
 * shaping. Latin runs are measured horizontally only, one byte per character.
 */
#include "render/pool_measurer.h"

#include <cmath>
#include <string>

const PoolFont* JapaneseFontFor(const CFontPool& pool, int face, bool bold)
{
    // An empty slot for the chosen face falls back to face 0 with the same weight; if that slot is
    // empty too, the result is null.
    if (const PoolFont* font = pool.Japanese(face, bold))
        return font;
    return pool.Japanese(0, bold);
}

const PoolFont* LatinFontFor(const CFontPool& pool, int face, bool bold)
{
    if (const PoolFont* font = pool.Latin(face, bold))
        return font;
    // Same fallback, to face 1.
    return pool.Latin(1, bold);
}

namespace {
TextExtent Measure(const PoolFont* font, std::string_view run, bool vertical, int points)
{
    if (!font)
        return {};
    return {font->Extent(std::string(run), vertical, points), font->CellHeight(points)};
}

// Every prefix's extent, from one shaping of the run, as Extent gives it: the advance in font units
// scaled to `points`, rounded.
void MeasurePrefixes(const PoolFont* font, std::string_view run, bool vertical, int points, std::size_t charBytes,
                     std::size_t count, std::vector<TextExtent>& prefixes)
{
    // Entries already in `prefixes` are kept as they are when there are at least `count` of them;
    // otherwise the vector is rebuilt from scratch.
    if (prefixes.size() >= count)
        return;
    prefixes.clear();
    if (!font) {
        // Without a font there is one zero extent per character: a 6-byte run with 2-byte
        // characters gets 3.
        prefixes.resize(run.size() / charBytes);
        return;
    }
    const double scale = font->Scale(points);
    const int height = font->CellHeight(points);
    // One entry per advance the font gives: an advance of 1000 font units at a scale of 0.35
    // becomes an extent of 350.
    for (double advance : font->PrefixAdvances(std::string(run), vertical, charBytes))
        prefixes.push_back({static_cast<int>(std::lround(advance * scale)), height});
}
}  // namespace

TextExtent FontPoolMeasurer::MeasureJapanese(const JapaneseFont& font, std::string_view run)
{
    return Measure(JapaneseFontFor(m_pool, font.face, font.bold), run, font.vertical, m_pool.PointsAt(font.sizeIndex));
}

TextExtent FontPoolMeasurer::MeasureLatin(const LatinFont& font, std::string_view run)
{
    return Measure(LatinFontFor(m_pool, font.face, font.bold), run, false, m_pool.PointsAt(font.sizeIndex));
}

void FontPoolMeasurer::MeasureJapanesePrefixes(const JapaneseFont& font, std::string_view run, std::size_t count,
                                               std::vector<TextExtent>& prefixes)
{
    MeasurePrefixes(JapaneseFontFor(m_pool, font.face, font.bold), run, font.vertical, m_pool.PointsAt(font.sizeIndex),
                    JapaneseCharBytes(run), count, prefixes);
}

void FontPoolMeasurer::MeasureLatinPrefixes(const LatinFont& font, std::string_view run, std::size_t count,
                                            std::vector<TextExtent>& prefixes)
{
    MeasurePrefixes(LatinFontFor(m_pool, font.face, font.bold), run, false, m_pool.PointsAt(font.sizeIndex), 1, count,
                    prefixes);
}
