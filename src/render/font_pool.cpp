/*
 * Implements CFontPool's loading and lookup. Each font is kept in a slot at index face * 2 + bold,
 * and LoadJapanese or LoadLatin fills one slot through PoolFont::Load. The constructor makes a
 * fontconfig memo only when fonts load from files and a memo path is given. Each Create call loads
 * its slots and then calls SaveMemo, which writes the memo only if loading taught it something
 * new. Every call that loads or drops slots increments m_version, which Version reports.
 */
#include "render/font_pool.h"

#include "platform/cp932.h"

#include <algorithm>

CFontPool::CFontPool(FontLoading loading, std::filesystem::path memoFile)
    : m_sizes(kFontSizes.begin(), kFontSizes.end()), m_loading(loading)
{
    if (loading == FontLoading::kFiles && !memoFile.empty())
        m_memo = std::make_unique<FontFileMemo>(std::move(memoFile), FontconfigEnvironment());
}

void CFontPool::SaveMemo()
{
    // Asking fontconfig what it read starts it: only when it has been asked anyway.
    if (m_memo && m_memo->Learnt())
        m_memo->Save(FontconfigInputs());
}

void CFontPool::LoadJapanese(int face, bool bold)
{
    // Slot index example: face 1 in bold is 1 * 2 + 1, which is slot 3. m_memo.get() is null when
    // there is no memo.
    m_japanese[static_cast<std::size_t>(face * 2 + (bold ? 1 : 0))] =
        PoolFont::Load(JapaneseFamilies(face, {}), bold, m_loading, m_memo.get());
}

void CFontPool::LoadLatin(int face, bool bold)
{
    m_latin[static_cast<std::size_t>(face * 2 + (bold ? 1 : 0))] =
        PoolFont::Load(LatinFamilies(face), bold, m_loading, m_memo.get());
}

// Create does not call Release first: each slot it loads is overwritten, and face 2's slots are
// kept.
void CFontPool::Create()
{
    for (int face = 0; face < 2; ++face)
        for (bool bold : {false, true})
            LoadJapanese(face, bold);
    for (int face = 0; face < kLatinFaces; ++face)
        for (bool bold : {false, true})
            LoadLatin(face, bold);
    SaveMemo();
    m_bCreated = 1;
    m_bAllSizes = 1;
    ++m_version;
}

void CFontPool::CreateFaces(int japaneseFace, int latinFace, bool bold)
{
    // Clears every slot first, so any face not loaded below stays empty and its lookups return
    // nullptr.
    Release();
    // Japanese face 0 is always loaded as well, because drawing falls back to it when the chosen
    // face has no font.
    for (int face : {0, japaneseFace})
        if (face >= 0 && face < 2)
            LoadJapanese(face, bold);
    // Latin face 1 is loaded for the same reason: it is the Latin fallback face.
    for (int face : {1, latinFace})
        if (face >= 0 && face < kLatinFaces)
            LoadLatin(face, bold);
    SaveMemo();
    m_bCreated = 1;
    m_bAllSizes = 1;
    ++m_version;
}

void CFontPool::CreateOther(const std::string& cp932FaceName)
{
    // The name is kept in code page 932, as given; only the family name passed to the loader is
    // converted to UTF-8.
    m_otherFace = cp932FaceName;
    const QString family = QString::fromStdString(cp932::ToUtf8(cp932FaceName));
    for (int bold = 0; bold < 2; ++bold)
        m_japanese[2 * 2 + bold] = PoolFont::Load(JapaneseFamilies(2, family), bold != 0, m_loading, m_memo.get());
    SaveMemo();
    ++m_version;
}

void CFontPool::ReleaseOther()
{
    // Slots 4 and 5 hold face 2, normal and bold.
    m_japanese[4].reset();
    m_japanese[5].reset();
    ++m_version;
}

void CFontPool::Release()
{
    for (auto& font : m_japanese)
        font.reset();
    for (auto& font : m_latin)
        font.reset();
    m_bCreated = 0;
    ++m_version;
}

int CFontPool::PointsAt(int sizeIndex) const
{
    // Out-of-range indexes clamp to the ends of the list: -3 gives the first size, and any index
    // past the end gives the last.
    return m_sizes[static_cast<std::size_t>(std::clamp(sizeIndex, 0, static_cast<int>(m_sizes.size()) - 1))];
}

const PoolFont* CFontPool::Japanese(int face, bool bold) const
{
    // A face outside the table returns nullptr instead of indexing past the slot arrays.
    if (face < 0 || face >= kJapaneseFaces)
        return nullptr;
    return m_japanese[static_cast<std::size_t>(face * 2 + (bold ? 1 : 0))].get();
}

const PoolFont* CFontPool::Latin(int face, bool bold) const
{
    if (face < 0 || face >= kLatinFaces)
        return nullptr;
    return m_latin[static_cast<std::size_t>(face * 2 + (bold ? 1 : 0))].get();
}

const std::string& CFontPool::OtherFace() const { return m_otherFace; }
