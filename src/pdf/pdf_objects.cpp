/*
 * Writes a PDF through a 1 MiB buffer, counting every byte put so that each object's starting
 * offset is known when it begins. Reserve hands out numbers from 1 up, Write and WriteStream
 * record the offset and emit the object, and Close appends the cross-reference table and trailer
 * built from those offsets. Write failures are gathered in m_failed and reported only by Close.
 */
#include "pdf/pdf_objects.h"

namespace {
constexpr std::size_t kBufferSize = 1 << 20;
}

PdfObjects::~PdfObjects()
{
    if (m_file)
        std::fclose(m_file);
}

bool PdfObjects::Open(const std::string& path)
{
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file)
        return false;
    m_buffer.reserve(kBufferSize);
    // The comment of bytes above 127 tells file transfers that the file is binary.
    Put("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
    return true;
}

int PdfObjects::Reserve()
{
    m_offsets.push_back(-1);
    // Numbers start at 1, since entry 0 of the table is the head of the free list; Begin indexes
    // m_offsets by number - 1.
    return static_cast<int>(m_offsets.size());
}

void PdfObjects::Put(std::string_view text)
{
    if (m_buffer.size() + text.size() > kBufferSize)
        Flush();
    // Text as large as the buffer bypasses it, after the flush above has written what came before,
    // so bytes reach the file in order.
    if (text.size() >= kBufferSize) {
        m_failed |= std::fwrite(text.data(), 1, text.size(), m_file) != text.size();
    } else {
        m_buffer.append(text);
    }
    m_written += static_cast<long long>(text.size());
}

void PdfObjects::Flush()
{
    m_failed |= std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size();
    m_buffer.clear();
}

void PdfObjects::Begin(int number)
{
    m_offsets[static_cast<std::size_t>(number - 1)] = m_written;
    Put(std::to_string(number));
    Put(" 0 obj\n");
}

void PdfObjects::Write(int number, std::string_view body)
{
    Begin(number);
    Put(body);
    Put("\nendobj\n");
}

void PdfObjects::WriteStream(int number, std::string_view dictionary, std::string_view data)
{
    Begin(number);
    Put("<< /Length ");
    Put(std::to_string(data.size()));
    Put(" ");
    Put(dictionary);
    Put(" >>\nstream\n");
    Put(data);
    Put("\nendstream\nendobj\n");
}

bool PdfObjects::Close(int root)
{
    if (!m_file)
        return false;
    const long long table = m_written;
    Put("xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n");
    char entry[32];
    for (long long offset : m_offsets) {
        // A number reserved but never written gets a free entry, so the table still has one entry
        // per number.
        if (offset < 0)
            std::snprintf(entry, sizeof entry, "0000000000 00000 f \n");
        else
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", offset);
        Put(entry);
    }
    Put("trailer\n<< /Size " + std::to_string(m_offsets.size() + 1) + " /Root " + std::to_string(root) +
        " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
    Flush();
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return closed && !m_failed;
}
