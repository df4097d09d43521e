#include "text/take_line.h"

#include "text/char_class.h"
#include "text/size_steps.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Consecutive characters of one class at the front of the line being taken.
struct Run {
    std::size_t start = 0;
    std::size_t bytes = 0;
    int chars = 0;
    CharClass charClass = CharClass::kSingleByte;
};

// A run the line has gone past, with its measurement.
struct ClosedRun {
    Run run;
    TextExtent measured;
};

// Characters of a run handed to the measurer at first; a longer run is handed on in batches twice as
// long, so a line that ends early in it does not pay for the rest.
constexpr std::size_t kFirstBatch = 32;

int Saturated(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

class LineTaker {
public:
    LineTaker(TextMeasurer& measurer, const Rect& box, std::string_view rest, int& pitch, JapaneseFont& japanese,
              LatinFont& latin, WritingFamily family, RestBreaks breaks)
        : m_measurer(measurer),
          m_width(static_cast<long long>(box.right) - box.left),
          m_height(static_cast<long long>(box.bottom) - box.top),
          m_limit(AxisOfRotation(japanese.rotation) == LineAxis::kX ? m_width : m_height),
          m_rest(rest),
          m_pitch(pitch),
          m_japanese(japanese),
          m_latin(latin),
          m_family(family),
          m_breaks(breaks)
    {
        m_prefixes.reserve(kFirstBatch);
    }

    LineEnd Take(std::string& line, int& extent);

private:
    // In vertical writing katakana and plain single bytes stand upright, one per cell.
    bool IsUpright(CharClass charClass) const
    {
        return m_family == WritingFamily::kVertical &&
               (charClass == CharClass::kHalfWidthKatakana || charClass == CharClass::kSingleByte);
    }
    bool IsJapanese(CharClass charClass) const
    {
        return charClass == CharClass::kDoubleByte || charClass == CharClass::kHalfWidthKatakana;
    }
    JapaneseFont JapaneseFontOf(CharClass charClass) const;
    LatinFont LatinFontOf(CharClass charClass) const;
    TextExtent Measure(const Run& run) const;
    const TextExtent& PrefixOf(const Run& run);
    void MeasurePrefixes(const Run& run, std::size_t needed);
    void ClassifyAhead(const Run& run, std::size_t chars);
    CharClass ClassAt(std::size_t pos, const Run& run) const;
    long long Along(const Run& run, const TextExtent& measured) const
    {
        return IsUpright(run.charClass) ? static_cast<long long>(run.chars) * measured.cy : measured.cx;
    }
    int Across(const Run& run, const TextExtent& measured) const
    {
        return IsUpright(run.charClass) ? measured.cx : measured.cy;
    }
    bool MeasureGrowingRun(const Run& run, TextExtent& measured);
    bool EndsInside(long long sum, const Run& run, const TextExtent& measured) const
    {
        return sum < m_limit && sum + Along(run, measured) >= m_limit;
    }
    LineEnd EndInside(long long sum, const Run& run, const TextExtent& measured, std::string& line, int& extent) const;
    std::size_t KinsokuEnd(const Run& run, std::size_t cut) const;
    long long PartAlong(const Run& run, const TextExtent& measured, std::size_t end) const;
    long long ClosedAlongTo(std::size_t end) const;
    void Close(const Run& run, const TextExtent& measured, long long& sum);

    TextMeasurer& m_measurer;
    const long long m_width;
    const long long m_height;
    const long long m_limit;
    const std::string_view m_rest;
    int& m_pitch;
    JapaneseFont& m_japanese;
    LatinFont& m_latin;
    const WritingFamily m_family;
    const RestBreaks m_breaks;
    std::vector<ClosedRun> m_closed;
    // The run starting at m_runStart goes on for at least m_classifiedChars characters, up to
    // m_classifiedEnd, where a character of class m_classAfter follows when m_classAfterKnown;
    // m_prefixes are the extents of its first 1, 2, ... characters at the current sizes.
    std::size_t m_runStart = 0;
    std::size_t m_classifiedChars = 0;
    std::size_t m_classifiedEnd = 0;
    bool m_classAfterKnown = false;
    CharClass m_classAfter = CharClass::kControl;
    std::vector<TextExtent> m_prefixes;
};

JapaneseFont LineTaker::JapaneseFontOf(CharClass charClass) const
{
    JapaneseFont font = m_japanese;
    if (charClass == CharClass::kHalfWidthKatakana && m_family == WritingFamily::kVertical)
        font.rotation = (font.rotation + 3) % 4;  // a quarter turn back, so the cells stand upright
    return font;
}

LatinFont LineTaker::LatinFontOf(CharClass charClass) const
{
    LatinFont font = m_latin;
    if (charClass == CharClass::kBracket)
        font.rotation = (font.rotation + 1) % 4;  // turned to run along the column
    return font;
}

TextExtent LineTaker::Measure(const Run& run) const
{
    const std::string_view text = m_rest.substr(run.start, run.bytes);
    if (IsJapanese(run.charClass))
        return m_measurer.MeasureJapanese(JapaneseFontOf(run.charClass), text);
    return m_measurer.MeasureLatin(LatinFontOf(run.charClass), text);
}

// Finds how far the run goes on, up to `chars` characters from its start.
void LineTaker::ClassifyAhead(const Run& run, std::size_t chars)
{
    const std::size_t step = CharBytes(run.charClass);
    while (m_classifiedChars < chars && m_classifiedEnd < m_rest.size()) {
        const CharClass next = ClassifyChar(m_rest, m_classifiedEnd, m_family);
        if (next != run.charClass) {
            m_classAfterKnown = true;
            m_classAfter = next;
            return;
        }
        m_classifiedEnd += step;
        ++m_classifiedChars;
    }
}

// The class of the character at `pos`, where the run being taken has brought the line.
CharClass LineTaker::ClassAt(std::size_t pos, const Run& run) const
{
    if (run.chars > 0 && pos < m_classifiedEnd)
        return run.charClass;
    if (run.chars > 0 && pos == m_classifiedEnd && m_classAfterKnown)
        return m_classAfter;
    return ClassifyChar(m_rest, pos, m_family);
}

// Measures the prefixes of `run` up to its first `needed` characters, handing the measurer as much
// of the run as is classified; a new run starts afresh.
void LineTaker::MeasurePrefixes(const Run& run, std::size_t needed)
{
    if (m_runStart != run.start) {
        m_runStart = run.start;
        m_classifiedChars = static_cast<std::size_t>(run.chars);  // taken so far, so classified
        m_classifiedEnd = run.start + run.bytes;
        m_classAfterKnown = false;
        m_prefixes.clear();
    }
    if (needed > m_classifiedChars)
        ClassifyAhead(run, IsUpright(run.charClass) ? 1 : std::max({kFirstBatch, 2 * m_classifiedChars, needed}));
    const std::string_view text = m_rest.substr(run.start, m_classifiedEnd - run.start);
    if (IsJapanese(run.charClass))
        m_measurer.MeasureJapanesePrefixes(JapaneseFontOf(run.charClass), text, needed, m_prefixes);
    else
        m_measurer.MeasureLatinPrefixes(LatinFontOf(run.charClass), text, needed, m_prefixes);
}

// The extent of `run`, from the prefixes measured since it started. Upright characters stand one
// per cell, so an upright run's length is its count of cells and only its first character is
// measured: its width sets the pitch.
const TextExtent& LineTaker::PrefixOf(const Run& run)
{
    const std::size_t needed = IsUpright(run.charClass) ? 1 : static_cast<std::size_t>(run.chars);
    if (m_runStart != run.start || needed > m_prefixes.size())
        MeasurePrefixes(run, needed);
    return m_prefixes[needed - 1];
}

// Measures the run; a lone character also sets the pitch and, while it does not fit the box, makes
// both fonts smaller. False when it does not fit at the smallest size.
bool LineTaker::MeasureGrowingRun(const Run& run, TextExtent& measured)
{
    measured = PrefixOf(run);
    if (run.chars != 1)
        return true;
    m_pitch = std::max(m_pitch, Across(run, measured));
    while (measured.cx >= m_width || measured.cy >= m_height) {
        if (!ShrinkTogether(m_japanese, m_latin))
            return false;
        m_prefixes.clear();  // measured at the larger sizes
        measured = PrefixOf(run);
        m_pitch = std::max(m_pitch, Across(run, measured));
    }
    return true;
}

// The run's last character would make the line reach the limit: the line ends before it, or under
// the kinsoku rules at the last opportunity before that. `sum` is the length of the closed runs.
LineEnd LineTaker::EndInside(long long sum, const Run& run, const TextExtent& measured, std::string& line,
                             int& extent) const
{
    const std::size_t cut = run.start + run.bytes - CharBytes(run.charClass);
    const std::size_t end = m_breaks.Kinsoku() ? KinsokuEnd(run, cut) : cut;
    line.assign(m_rest.substr(0, end));
    extent = Saturated(end >= run.start ? sum + PartAlong(run, measured, end) : ClosedAlongTo(end));
    return LineEnd::kMoreText;
}

// The last opportunity at or before `cut`, without the spaces before it; `cut` itself when the
// line has none.
std::size_t LineTaker::KinsokuEnd(const Run& run, std::size_t cut) const
{
    std::size_t end = 0;
    const auto latestIn = [&](const Run& part) {
        const std::size_t step = CharBytes(part.charClass);
        for (std::size_t pos = part.start; pos < part.start + part.bytes && pos <= cut; pos += step)
            if (pos > 0 && m_breaks.Allows(pos))
                end = pos;
    };
    for (const ClosedRun& closed : m_closed)
        latestIn(closed.run);
    latestIn(run);
    if (end == 0)
        return cut;
    std::size_t trimmed = end;
    while (trimmed > 0 && m_rest[trimmed - 1] == ' ')
        --trimmed;
    return trimmed > 0 ? trimmed : end;
}

// The length along the line of the part of `run` before byte `end`.
long long LineTaker::PartAlong(const Run& run, const TextExtent& measured, std::size_t end) const
{
    if (run.start >= end)
        return 0;
    if (run.start + run.bytes <= end)
        return Along(run, measured);
    Run part = run;
    part.bytes = end - run.start;
    part.chars = static_cast<int>(part.bytes / CharBytes(run.charClass));
    if (IsUpright(part.charClass))
        return static_cast<long long>(part.chars) * measured.cy;
    // The run being taken has its prefixes measured at the current sizes; a closed one is measured
    // again, as the fonts may have shrunk since it closed.
    if (part.start == m_runStart && static_cast<std::size_t>(part.chars) <= m_prefixes.size())
        return m_prefixes[part.chars - 1].cx;
    return Measure(part).cx;
}

// The length of the line's first `end` bytes when they end among the closed runs.
long long LineTaker::ClosedAlongTo(std::size_t end) const
{
    long long along = 0;
    for (const ClosedRun& closed : m_closed)
        along += PartAlong(closed.run, closed.measured, end);
    return along;
}

// Adds a finished run to the line; the kinsoku rules may take the line back into it.
void LineTaker::Close(const Run& run, const TextExtent& measured, long long& sum)
{
    if (run.chars == 0)
        return;
    sum += Along(run, measured);
    if (m_breaks.Kinsoku())
        m_closed.push_back({run, measured});
}

LineEnd LineTaker::Take(std::string& line, int& extent)
{
    long long sum = 0;  // extent of the runs closed so far
    Run run;
    TextExtent measured;
    std::size_t pos = 0;
    while (pos < m_rest.size()) {
        measured = TextExtent{};
        if (run.chars > 0) {
            if (!MeasureGrowingRun(run, measured))
                return LineEnd::kTooSmall;
            if (EndsInside(sum, run, measured))
                return EndInside(sum, run, measured, line, extent);
        }
        const CharClass charClass = ClassAt(pos, run);
        if (charClass == CharClass::kControl) {
            Close(run, measured, sum);
            line.assign(m_rest.substr(0, pos));
            extent = Saturated(sum);
            return LineEnd::kMoreText;
        }
        if (run.chars == 0 || charClass != run.charClass) {
            Close(run, measured, sum);
            run = Run{pos, 0, 0, charClass};
        }
        run.bytes += CharBytes(charClass);
        ++run.chars;
        pos += CharBytes(charClass);
    }
    if (run.chars > 0) {
        if (!MeasureGrowingRun(run, measured))
            return LineEnd::kTooSmall;
        if (EndsInside(sum, run, measured))
            return EndInside(sum, run, measured, line, extent);
        sum += Along(run, measured);
    }
    line.assign(m_rest);
    extent = Saturated(sum);
    return LineEnd::kLastLine;
}

}  // namespace

LineEnd TakeLine(TextMeasurer& measurer, const Rect& box, std::string_view rest, std::string& line, int& extent,
                 int& pitch, JapaneseFont& japanese, LatinFont& latin, WritingFamily family, RestBreaks breaks)
{
    ClampSizeIndices(japanese, latin);
    return LineTaker(measurer, box, rest, pitch, japanese, latin, family, breaks).Take(line, extent);
}
