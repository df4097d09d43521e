#include "render/pool_font.h"

#include "platform/cp932.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* userData)
{
    const auto* raw = static_cast<const QRawFont*>(userData);
    const char name[5] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                          static_cast<char>(tag), 0};
    auto* table = new QByteArray(raw->fontTable(name));
    if (table->isEmpty()) {
        delete table;
        return nullptr;
    }
    return hb_blob_create(table->constData(), static_cast<unsigned>(table->size()), HB_MEMORY_MODE_READONLY, table,
                          [](void* data) { delete static_cast<QByteArray*>(data); });
}

std::uint16_t Big16(const QByteArray& data, int at)
{
    return static_cast<std::uint16_t>((static_cast<unsigned char>(data[at]) << 8) | static_cast<unsigned char>(data[at + 1]));
}

// The family names in a 'name' table.
QStringList FamilyNamesIn(const QByteArray& table)
{
    // The 'name' table: format, count, string offset, then records of platform, encoding,
    // language, name id, length and offset; ids 1 and 16 are the family and typographic family.
    QStringList names;
    if (table.size() < 6)
        return names;
    const int count = Big16(table, 2), strings = Big16(table, 4);
    for (int i = 0; i < count && 6 + 12 * i + 12 <= table.size(); ++i) {
        const int record = 6 + 12 * i;
        const int platform = Big16(table, record), id = Big16(table, record + 6);
        const int length = Big16(table, record + 8), offset = strings + Big16(table, record + 10);
        if ((id != 1 && id != 16) || offset + length > table.size())
            continue;
        QString name;
        if (platform == 0 || platform == 3) {
            for (int at = offset; at + 1 < offset + length; at += 2)
                name += QChar(Big16(table, at));
        } else {
            name = QString::fromLatin1(table.constData() + offset, length);
        }
        if (!name.isEmpty() && !names.contains(name))
            names.push_back(name);
    }
    return names;
}

// Fontconfig names a family in the locale's language ("IPAゴシック" in Japanese): the font is the
// one asked for when any of its names, in any language, is the name asked for.
bool IsFamily(const QStringList& names, const QString& family)
{
    return std::any_of(names.begin(), names.end(),
                       [&family](const QString& name) { return name.compare(family, Qt::CaseInsensitive) == 0; });
}

bool IsFamily(const QRawFont& raw, const QString& family)
{
    // With no font installed at all Qt hands out a stand-in that draws boxes: it has no name table
    // and no family name to ask for.
    const QStringList names = FamilyNames(raw);
    if (names.isEmpty())
        return false;
    return raw.familyName().compare(family, Qt::CaseInsensitive) == 0 || IsFamily(names, family);
}

int WeightOf(const FamilyChoice& choice, bool bold) { return bold || choice.alwaysBold ? QFont::Bold : QFont::Normal; }

QByteArray TableOf(hb_face_t* face, hb_tag_t tag)
{
    hb_blob_t* table = hb_face_reference_table(face, tag);
    unsigned length = 0;
    const char* data = hb_blob_get_data(table, &length);
    QByteArray bytes(data, static_cast<int>(length));
    hb_blob_destroy(table);
    return bytes;
}

QRawFont RawFontFor(const FamilyChoice& choice, bool bold)
{
    QFont font;
    font.setFamilies({choice.family});
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setWeight(static_cast<QFont::Weight>(WeightOf(choice, bold)));
    font.setStretch(choice.stretch);
    font.setPixelSize(100);
    QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Any);
    if (!raw.isValid() || !IsFamily(raw, choice.family))
        return QRawFont();
    return raw;
}

// The cell height of the Windows text metrics: the OS/2 table's Windows ascent and descent.
void ReadVerticalMetrics(hb_font_t* font, double& ascent, double& descent)
{
    hb_position_t a = 0, d = 0;
    if (hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &a) &&
        hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &d) && a + d > 0) {
        ascent = a;
        descent = std::abs(d);
        return;
    }
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    ascent = extents.ascender;
    descent = std::abs(extents.descender);
}

}  // namespace

QStringList FamilyNames(const QRawFont& raw) { return FamilyNamesIn(raw.fontTable("name")); }

std::unique_ptr<PoolFont> PoolFont::Load(const std::vector<FamilyChoice>& choices, bool bold, FontLoading loading,
                                         FontFileMemo* memo)
{
    for (const FamilyChoice& choice : choices) {
        std::unique_ptr<PoolFont> font =
            loading == FontLoading::kQt ? LoadWithQt(choice, bold) : LoadFromFile(choice, bold, memo);
        if (font)
            return font;
    }
    return nullptr;
}

std::unique_ptr<PoolFont> PoolFont::LoadWithQt(const FamilyChoice& choice, bool bold)
{
    QRawFont raw = RawFontFor(choice, bold);
    if (!raw.isValid())
        return nullptr;
    std::unique_ptr<PoolFont> font(new PoolFont);
    font->m_raw = raw;
    font->m_family = raw.familyName();
    font->m_choice = choice;
    font->m_syntheticBold = (bold || choice.alwaysBold) && raw.weight() < QFont::DemiBold;
    font->TakeFace(hb_face_create_for_tables(ReferenceTable, &font->m_raw, nullptr));
    return font;
}

std::unique_ptr<PoolFont> PoolFont::LoadFromFile(const FamilyChoice& choice, bool bold, FontFileMemo* memo)
{
    const FontQuery query{choice.family.toStdString(), WeightOf(choice, bold), choice.stretch};
    if (memo) {
        if (const auto remembered = memo->Find(query)) {
            std::unique_ptr<PoolFont> font = *remembered ? FromFile(**remembered, choice, bold) : nullptr;
            if (font || !*remembered)
                return font;
        }
    }
    const std::optional<FontFileName> match = MatchFontFile(choice.family, query.weight, query.stretch);
    std::unique_ptr<PoolFont> font = match ? FromFile(*match, choice, bold) : nullptr;
    if (memo)
        memo->Remember(query, font ? match : std::nullopt);
    return font;
}

// The face in `file` when it is of the family `choice` names.
std::unique_ptr<PoolFont> PoolFont::FromFile(const FontFileName& file, const FamilyChoice& choice, bool bold)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
    if (!blob)
        return nullptr;
    hb_face_t* face = hb_face_create(blob, file.index);
    hb_blob_destroy(blob);
    if (!IsFamily(FamilyNamesIn(TableOf(face, HB_TAG('n', 'a', 'm', 'e'))), choice.family)) {
        hb_face_destroy(face);
        return nullptr;
    }
    std::unique_ptr<PoolFont> font(new PoolFont);
    font->m_file = file;
    font->m_family = choice.family;
    font->m_choice = choice;
    font->TakeFace(face);
    // The face's own weight class, not the weight fontconfig reports for a face it would embolden.
    font->m_syntheticBold =
        (bold || choice.alwaysBold) && hb_style_get_value(font->m_hbFont, HB_STYLE_TAG_WEIGHT) < QFont::DemiBold;
    return font;
}

void PoolFont::TakeFace(hb_face_t* face)
{
    m_hbFace = face;
    m_unitsPerEm = hb_face_get_upem(face);
    m_hbFont = hb_font_create(face);
    m_buffer = hb_buffer_create();
    ReadVerticalMetrics(m_hbFont, m_ascent, m_descent);
}

PoolFont::~PoolFont()
{
    hb_buffer_destroy(m_buffer);
    hb_font_destroy(m_hbFont);
    hb_face_destroy(m_hbFace);
}

void PoolFont::ShapeInBuffer(const std::u32string& codePoints, bool vertical) const
{
    hb_buffer_t* buffer = m_buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(codePoints.data()),
                             static_cast<int>(codePoints.size()), 0, static_cast<int>(codePoints.size()));
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    static const hb_feature_t kVerticalForms[] = {{HB_TAG('v', 'e', 'r', 't'), 1, 0, ~0u},
                                                  {HB_TAG('v', 'r', 't', '2'), 1, 0, ~0u}};
    hb_shape(m_hbFont, buffer, vertical ? kVerticalForms : nullptr, vertical ? 2 : 0);
}

ShapedRun PoolFont::RunInBuffer(const std::u32string& codePoints) const
{
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, &count);
    ShapedRun run;
    run.glyphs.reserve(count);
    run.advances.reserve(count);
    run.charIndex.reserve(count);
    run.charCount = static_cast<int>(codePoints.size());
    run.characters = codePoints;
    for (unsigned i = 0; i < count; ++i) {
        run.glyphs.push_back(infos[i].codepoint);
        run.advances.push_back(positions[i].x_advance);
        run.charIndex.push_back(static_cast<int>(infos[i].cluster));
    }
    return run;
}

ShapedRun PoolFont::Shape(const std::string& cp932Run, bool vertical) const
{
    const std::u32string codePoints = cp932::ToCodePoints(cp932Run);
    ShapeInBuffer(codePoints, vertical);
    return RunInBuffer(codePoints);
}

const ShapedRun& PoolFont::ShapeRemembered(const std::string& cp932Run, bool vertical) const
{
    return Remembered(cp932Run, vertical).shaped;
}

double PoolFont::Scale(int points) const { return EmUnits(points) / m_unitsPerEm; }

namespace {

// The first character whose script is not common to all scripts (digits, punctuation), or the
// count of characters when there is none: HarfBuzz guesses a run's script from it, so a prefix
// without it is shaped under another script than the whole run.
std::size_t FirstScripted(hb_unicode_funcs_t* unicode, const std::u32string& codePoints)
{
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, codePoints[i]);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN)
            return i;
    }
    return codePoints.size();
}

// The run's code points, as Shape decodes them, and the byte each starts at.
std::u32string CodePointsOf(const std::string& cp932Run, std::vector<std::size_t>& starts)
{
    std::u32string codePoints;
    for (std::size_t pos = 0, n = 0; pos < cp932Run.size(); pos += n) {
        starts.push_back(pos);
        codePoints.push_back(cp932::DecodeChar(cp932Run, pos, &n));
    }
    return codePoints;
}

}  // namespace

PoolFont::RememberedRun PoolFont::ShapeWithPrefixes(const std::string& cp932Run, bool vertical) const
{
    std::vector<std::size_t> starts;
    const std::u32string codePoints = CodePointsOf(cp932Run, starts);
    ShapeInBuffer(codePoints, vertical);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, &count);
    const std::size_t scripted = FirstScripted(hb_buffer_get_unicode_funcs(m_buffer), codePoints);

    // The prefix ending before a character is the whole run's glyphs before it when a cluster starts
    // there that HarfBuzz marks safe to break at, and the prefix has the run's script. Advances are
    // added in the order Extent has always added them, so the sums are the same doubles.
    std::vector<double> advances(cp932Run.size() + 1, std::numeric_limits<double>::quiet_NaN());
    advances[0] = 0;
    double sum = 0;
    unsigned glyph = 0;
    for (std::size_t i = 1; i <= codePoints.size(); ++i) {
        for (; glyph < count && infos[glyph].cluster < i; ++glyph)
            sum += positions[glyph].x_advance;
        const bool end = i == codePoints.size();
        const bool sameScript = i > scripted || scripted == codePoints.size();
        const bool clusterStart = glyph < count && infos[glyph].cluster == i &&
                                  !(hb_glyph_info_get_glyph_flags(&infos[glyph]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK);
        if (end || (sameScript && clusterStart))
            advances[end ? cp932Run.size() : starts[i]] = sum;
    }
    return RememberedRun{RunInBuffer(codePoints), std::move(advances)};
}

PoolFont::RememberedRun& PoolFont::Remembered(const std::string& cp932Run, bool vertical) const
{
    // The runs of a few sheets of numbered stickers at every size tried, and the lines drawn of them:
    // small enough to stay in the processor's caches, so a series laid out and drawn sheet after
    // sheet finds them fast.
    constexpr std::size_t kMaxRemembered = 4096;
    std::unordered_map<std::string, RememberedRun>& remembered = m_runs[vertical ? 1 : 0];
    auto found = remembered.find(cp932Run);
    if (found == remembered.end()) {
        if (remembered.size() >= kMaxRemembered)
            remembered.clear();
        found = remembered.emplace(cp932Run, ShapeWithPrefixes(cp932Run, vertical)).first;
    }
    return found->second;
}

const std::vector<double>& PoolFont::PrefixAdvances(const std::string& cp932Run, bool vertical,
                                                    std::size_t charBytes) const
{
    m_charPrefixes.clear();
    const std::vector<double>& advances = Remembered(cp932Run, vertical).prefixes;
    for (std::size_t end = charBytes; end <= cp932Run.size(); end += charBytes)
        m_charPrefixes.push_back(advances[end]);
    if (std::none_of(m_charPrefixes.begin(), m_charPrefixes.end(), [](double a) { return std::isnan(a); }))
        return m_charPrefixes;
    // A prefix the whole run's shaping does not tell is a run of its own: the next numbers of a series
    // begin with the same one. Remembering it may start the store afresh, so the whole run's entry is
    // looked up again to keep what was found.
    for (std::size_t i = 0; i < m_charPrefixes.size(); ++i)
        if (std::isnan(m_charPrefixes[i]))
            m_charPrefixes[i] = Remembered(cp932Run.substr(0, (i + 1) * charBytes), vertical).prefixes.back();
    std::vector<double>& kept = Remembered(cp932Run, vertical).prefixes;
    for (std::size_t i = 0; i < m_charPrefixes.size(); ++i)
        kept[(i + 1) * charBytes] = m_charPrefixes[i];
    return m_charPrefixes;
}

int PoolFont::Extent(const std::string& cp932Run, bool vertical, int points) const
{
    return static_cast<int>(std::lround(Remembered(cp932Run, vertical).prefixes.back() * Scale(points)));
}

int PoolFont::CellHeight(int points) const
{
    return static_cast<int>(std::lround((m_ascent + m_descent) * Scale(points)));
}

int PoolFont::Ascent(int points) const { return static_cast<int>(std::lround(m_ascent * Scale(points))); }

const QRawFont& PoolFont::RawAt(double pixelSize) const
{
    auto found = m_sized.find(pixelSize);
    if (found == m_sized.end()) {
        QRawFont raw = m_raw;
        raw.setPixelSize(pixelSize);
        found = m_sized.emplace(pixelSize, raw).first;
    }
    return found->second;
}

std::optional<FontFileName> PoolFont::File() const { return m_raw.isValid() ? FileOf(m_raw) : m_file; }

std::string PoolFont::Table(std::uint32_t tag) const
{
    const QByteArray table = TableOf(m_hbFace, tag);
    return std::string(table.constData(), static_cast<std::size_t>(table.size()));
}

namespace {

// Receives a glyph's outline from HarfBuzz in font units, y upwards, into a painter path.
struct OutlineSink {
    QPainterPath path;
    double scale = 1;

    QPointF At(float x, float y) const { return QPointF(x * scale, -y * scale); }
};

hb_draw_funcs_t* OutlineFuncs()
{
    static hb_draw_funcs_t* const funcs = [] {
        hb_draw_funcs_t* made = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
                auto* sink = static_cast<OutlineSink*>(data);
                sink->path.moveTo(sink->At(x, y));
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
                auto* sink = static_cast<OutlineSink*>(data);
                sink->path.lineTo(sink->At(x, y));
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
                auto* sink = static_cast<OutlineSink*>(data);
                sink->path.quadTo(sink->At(cx, cy), sink->At(x, y));
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x,
               float y, void*) {
                auto* sink = static_cast<OutlineSink*>(data);
                sink->path.cubicTo(sink->At(c1x, c1y), sink->At(c2x, c2y), sink->At(x, y));
            },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
                static_cast<OutlineSink*>(data)->path.closeSubpath();
            },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

}  // namespace

QPainterPath PoolFont::GlyphOutline(std::uint32_t glyph, double pixelSize) const
{
    if (m_raw.isValid())
        return RawAt(pixelSize).pathForGlyph(glyph);
    OutlineSink sink;
    sink.scale = pixelSize / m_unitsPerEm;
    hb_font_get_glyph_shape(m_hbFont, glyph, OutlineFuncs(), &sink);
    return sink.path;
}
