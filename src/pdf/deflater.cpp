#include "pdf/deflater.h"

// The fastest level: page contents are short and alike, so it packs them nearly as well, and a long
// export spends its time here otherwise.
Deflater::Deflater() { deflateInit(&m_zip, Z_BEST_SPEED); }

Deflater::~Deflater() { deflateEnd(&m_zip); }

void Deflater::Compress(std::string_view data, std::string& packed)
{
    packed.resize(deflateBound(&m_zip, static_cast<uLong>(data.size())));
    m_zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    m_zip.avail_in = static_cast<uInt>(data.size());
    m_zip.next_out = reinterpret_cast<Bytef*>(packed.data());
    m_zip.avail_out = static_cast<uInt>(packed.size());
    deflate(&m_zip, Z_FINISH);
    packed.resize(m_zip.total_out);
    deflateReset(&m_zip);
}
