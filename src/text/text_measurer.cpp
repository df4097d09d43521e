/*
 * Default prefix measuring for TextMeasurer: each missing prefix of a run is measured alone with
 * the single-run methods and appended, resuming after the extents the vector already holds.
 */
#include "text/text_measurer.h"

#include "platform/cp932.h"

std::size_t JapaneseCharBytes(std::string_view run)
{
    return !run.empty() && cp932::IsHalfWidthKatakana(static_cast<unsigned char>(run[0])) ? 1 : 2;
}

void TextMeasurer::MeasureJapanesePrefixes(const JapaneseFont& font, std::string_view run, std::size_t count,
                                           std::vector<TextExtent>& prefixes)
{
    const std::size_t step = JapaneseCharBytes(run);
    // Starts past the prefixes already held: with two-byte characters and two extents present, the
    // first new prefix ends at byte 6. A trailing odd byte is never measured.
    for (std::size_t end = (prefixes.size() + 1) * step; prefixes.size() < count && end <= run.size(); end += step)
        prefixes.push_back(MeasureJapanese(font, run.substr(0, end)));
}

void TextMeasurer::MeasureLatinPrefixes(const LatinFont& font, std::string_view run, std::size_t count,
                                        std::vector<TextExtent>& prefixes)
{
    for (std::size_t end = prefixes.size() + 1; prefixes.size() < count && end <= run.size(); ++end)
        prefixes.push_back(MeasureLatin(font, run.substr(0, end)));
}
