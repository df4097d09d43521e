#pragma once
// zlib compression of a PDF's streams: one compressor for the whole file, reset between streams
// rather than set up again, since a long export writes thousands of small pages.
#include <string>
#include <string_view>
#include <zlib.h>

class Deflater {
public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // `data` as one zlib stream, in `packed` (its earlier contents replaced).
    void Compress(std::string_view data, std::string& packed);

private:
    z_stream m_zip{};
};
