#include "render/missing_fonts.h"

#include "platform/cp932.h"

#include <algorithm>

namespace {

// The faces drawing stands in with when a face has no font (see FontPoolMeasurer).
constexpr int kJapaneseStandIn = 0;
constexpr int kLatinStandIn = 1;

void Add(std::vector<MissingFont>& list, MissingFont missing)
{
    // Entries are matched by typeface and family only, so the first entry's substitute is the one
    // kept.
    const bool known = std::any_of(list.begin(), list.end(), [&missing](const MissingFont& m) {
        return m.typeface == missing.typeface && m.family == missing.family;
    });
    if (!known)
        list.push_back(std::move(missing));
}

class MissingFontCheck {
public:
    MissingFontCheck(const CFontPool& pool, bool bold)
        : m_pool(pool), m_bold(bold), m_other(QString::fromStdString(cp932::ToUtf8(pool.OtherFace())))
    {
    }

    void Japanese(int face)
    {
        const PoolFont* standIn = face == kJapaneseStandIn ? nullptr : m_pool.Japanese(kJapaneseStandIn, m_bold);
        if (!Check(JapaneseFamilies(face, m_other), JapaneseFaceName(face, m_other.toStdString()),
                   m_pool.Japanese(face, m_bold), standIn) &&
            face != kJapaneseStandIn)
            Japanese(kJapaneseStandIn);
    }

    void Latin(int face)
    {
        const PoolFont* standIn = face == kLatinStandIn ? nullptr : m_pool.Latin(kLatinStandIn, m_bold);
        if (!Check(LatinFamilies(face), LatinFaceName(face), m_pool.Latin(face, m_bold), standIn) &&
            face != kLatinStandIn)
            Latin(kLatinStandIn);
    }

    std::vector<MissingFont> found;

private:
    // Notes the face when its own font is not the one loaded; false when the face has no font at
    // all, so that its text falls to the stand-in face.
    bool Check(const std::vector<FamilyChoice>& choices, const std::string& typeface, const PoolFont* font,
               const PoolFont* standIn)
    {
        // Only the first choice counts as the face's own font. A font loaded from a later choice
        // is still reported, and it is named as the substitute.
        if (!choices.empty() && font && font->Choice().family == choices.front().family)
            return true;
        const PoolFont* drawing = font ? font : standIn;
        // With an empty choice list nothing is noted, and the result depends only on whether a
        // font was loaded.
        if (!choices.empty())
            Add(found, {typeface, choices.front().family, choices.front().package,
                        drawing ? drawing->Choice().family : QString()});
        return font != nullptr;
    }

    const CFontPool& m_pool;
    bool m_bold;
    QString m_other;
};

}  // namespace

std::vector<MissingFont> MissingFonts(const CFontPool& pool, int japaneseFace, int latinFace, bool bold)
{
    MissingFontCheck check(pool, bold);
    if (japaneseFace >= 0 && japaneseFace < kJapaneseFaces)
        check.Japanese(japaneseFace);
    if (latinFace >= 0 && latinFace < kLatinFaces)
        check.Latin(latinFace);
    return check.found;
}

std::vector<MissingFont> MissingPoolFonts(const CFontPool& pool)
{
    std::vector<MissingFont> all;
    // Each weight gets its own check, and Add merges the results, so a family missing at both
    // weights is listed once.
    for (bool bold : {false, true}) {
        MissingFontCheck check(pool, bold);
        for (int face = 0; face < kJapaneseFaces; ++face)
            if (face != 2 || !pool.OtherFace().empty())
                check.Japanese(face);
        for (int face = 0; face < kLatinFaces; ++face)
            check.Latin(face);
        for (MissingFont& missing : check.found)
            Add(all, std::move(missing));
    }
    return all;
}

std::string MissingFontMessage(const MissingFont& missing)
{
    const QString typeface = QString::fromStdString(missing.typeface);
    QString text = typeface == missing.family
                       ? QStringLiteral("書体「%1」のフォントが見つかりません。").arg(typeface)
                       : QStringLiteral("書体「%1」のフォント「%2」が見つかりません。").arg(typeface, missing.family);
    if (!missing.package.isEmpty())
        text += QStringLiteral("Debian パッケージ %1 をインストールしてください（sudo apt install %1）。")
                    .arg(missing.package);
    // An empty substitute means no font can draw this text, which is the same test AnyUndrawable
    // applies.
    text += missing.substitute.isEmpty()
                ? QStringLiteral("この書体の文字は表示も印刷もできません。")
                : QStringLiteral("それまでは「%1」で代わりに表示・印刷します。").arg(missing.substitute);
    return text.toStdString();
}

bool AnyUndrawable(const std::vector<MissingFont>& missing)
{
    return std::any_of(missing.begin(), missing.end(), [](const MissingFont& m) { return m.substitute.isEmpty(); });
}
