/*
 * Builds the document on PdfObjects. The catalog, the page tree and the shared resource dictionary
 * get their numbers when the file opens, so each page can refer to them at once. Pages and forms
 * are compressed and written as they arrive, and Finish writes the fonts and then those three
 * objects before closing the file with the catalog as root. Every page shares the one resource
 * dictionary, which names font i as /F i and form i as /X i.
 */
#include "pdf/pdf_document.h"

#include "pdf/pdf_number.h"

#include <utility>

namespace {
std::string Reference(int object) { return std::to_string(object) + " 0 R"; }
}  // namespace

PdfDocument::PdfDocument() = default;

bool PdfDocument::Open(const std::string& path)
{
    if (!m_objects.Open(path))
        return false;
    m_catalog = m_objects.Reserve();
    m_pageTree = m_objects.Reserve();
    m_resources = m_objects.Reserve();
    return true;
}

int PdfDocument::AddFont(FontSource source)
{
    // The font's object number is reserved now so the resource dictionary can name it; the font
    // itself is written only in Finish.
    m_fonts.push_back(std::make_unique<EmbeddedFont>(std::move(source), m_objects.Reserve()));
    return static_cast<int>(m_fonts.size()) - 1;
}

int PdfDocument::AddForm(const ContentStream& content, double reach)
{
    const int form = m_objects.Reserve();
    std::string dictionary = "/Type /XObject /Subtype /Form /BBox [";
    for (double corner : {-reach, -reach, reach, reach}) {
        // Corners are rounded to whole units: reach 12.4 gives [-12 -12 12 12].
        AppendNumber(dictionary, corner, 0);
        dictionary += ' ';
    }
    dictionary += "] /Filter /FlateDecode";
    // One compression buffer serves every stream, and each stream is written before the next is
    // compressed.
    m_deflater.Compress(content.Text(), m_packed);
    m_objects.WriteStream(form, dictionary, m_packed);
    m_forms.push_back(form);
    return static_cast<int>(m_forms.size()) - 1;
}

void PdfDocument::AddPage(double widthPoints, double heightPoints, const ContentStream& content)
{
    const int page = m_objects.Reserve();
    const int contents = m_objects.Reserve();
    std::string dictionary = "<< /Type /Page /Parent " + Reference(m_pageTree) + " /MediaBox [0 0 ";
    AppendNumber(dictionary, widthPoints, 3);
    dictionary += ' ';
    AppendNumber(dictionary, heightPoints, 3);
    dictionary += "] /Resources " + Reference(m_resources) + " /Contents " + Reference(contents) + " >>";
    m_objects.Write(page, dictionary);
    m_deflater.Compress(content.Text(), m_packed);
    m_objects.WriteStream(contents, "/Filter /FlateDecode", m_packed);
    m_pages.push_back(page);
}

std::string PdfDocument::ResourceDictionary() const
{
    std::string fonts;
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        fonts += " /F" + std::to_string(i) + " " + Reference(m_fonts[i]->Object());
    std::string forms;
    for (std::size_t i = 0; i < m_forms.size(); ++i)
        forms += " /X" + std::to_string(i) + " " + Reference(m_forms[i]);
    return "<< /Font <<" + fonts + " >> /XObject <<" + forms + " >> >>";
}

std::string PdfDocument::PageTree() const
{
    std::string tree = "<< /Type /Pages /Count " + std::to_string(m_pages.size()) + " /Kids [";
    for (int page : m_pages)
        tree += Reference(page) + " ";
    return tree + "] >>";
}

bool PdfDocument::Finish()
{
    bool written = true;
    for (const std::unique_ptr<EmbeddedFont>& font : m_fonts)
        written = font->Write(m_objects, m_deflater) && written;
    m_objects.Write(m_resources, ResourceDictionary());
    m_objects.Write(m_pageTree, PageTree());
    m_objects.Write(m_catalog, "<< /Type /Catalog /Pages " + Reference(m_pageTree) + " >>");
    return m_objects.Close(m_catalog) && written;
}
