/*
 * Receives one file over an FTP data connection: start resolves the numeric host and port and
 * connects, then chunks of at most 64 KiB are read, each written to the caller's descriptor before
 * the next read. Every handler holds a shared_ptr to the object, so the object lives while any
 * operation is pending. A deadline timer armed in start ends everything through close, and
 * m_closed stops handlers that complete afterwards. Only an end of file met before any close marks
 * the download whole.
 */
#include "update/ftp_client_dtp.h"

#include <boost/asio/connect.hpp>
#include <cerrno>
#include <ostream>
#include <unistd.h>

namespace {

// One read takes at most this much, so memory stays bounded whatever the file's size.
constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

ftp_client_dtp::ftp_client_dtp(boost::asio::io_context& io, std::chrono::steady_clock::duration deadline,
                               std::uint64_t maxBytes, std::ostream* transcript)
    : m_resolver(io), m_socket(io), m_deadline(io), m_deadlineAfter(deadline), m_transcript(transcript),
      m_maxBytes(maxBytes)
{
}

void ftp_client_dtp::start(const std::string& host, const std::string& port, int localFd)
{
    m_localFd = localFd;
    // shared_from_this needs the object to be owned by a shared_ptr already, so start is called
    // after construction, never from the constructor.
    auto self = shared_from_this();
    m_resolver.async_resolve(host, port,
                             boost::asio::ip::tcp::resolver::numeric_host |
                                 boost::asio::ip::tcp::resolver::numeric_service |
                                 boost::asio::ip::tcp::resolver::address_configured,
                             [self](const boost::system::error_code& ec, auto results) {
                                 self->on_resolved(ec, results);
                             });
    m_deadline.expires_after(m_deadlineAfter);
    // The error code is ignored, so cancelling the timer in close runs close once more, which only
    // repeats the same steps.
    m_deadline.async_wait([self](const boost::system::error_code&) { self->close(); });
}

void ftp_client_dtp::close()
{
    m_closed = true;
    m_deadline.cancel();
    m_resolver.cancel();
    boost::system::error_code ignored;
    m_socket.close(ignored);
}

void ftp_client_dtp::on_resolved(const boost::system::error_code& ec,
                                 boost::asio::ip::tcp::resolver::results_type results)
{
    if (ec)
        return fail(ec);
    if (m_closed)
        return;
    auto self = shared_from_this();
    boost::asio::async_connect(m_socket, results,
                               [self](const boost::system::error_code& connectError, const auto&) {
                                   self->on_connected(connectError);
                               });
}

void ftp_client_dtp::on_connected(const boost::system::error_code& ec)
{
    if (ec)
        return fail(ec);
    if (m_closed)
        return;
    read_chunk();
}

void ftp_client_dtp::read_chunk()
{
    auto self = shared_from_this();
    m_socket.async_read_some(m_data.prepare(kChunkSize),
                             [self](const boost::system::error_code& ec, std::size_t bytes) {
                                 self->on_read(ec, bytes);
                             });
}

void ftp_client_dtp::on_read(const boost::system::error_code& ec, std::size_t bytes)
{
    m_data.commit(bytes);
    m_received += bytes;
    // Counting before writing drops the chunk that crosses the limit: with maxBytes 100 and 90
    // received, a 20-byte read makes 110 and fails unwritten.
    if (m_received > m_maxBytes)
        return fail(boost::system::errc::make_error_code(boost::system::errc::file_too_large));
    if (m_data.size() > 0 && !append_chunk())
        return fail(boost::system::errc::make_error_code(boost::system::errc::io_error));
    // Bytes that arrived with the end of file were already written above; an end of file after a
    // close does not count as a whole file.
    if (ec == boost::asio::error::eof && !m_closed) {
        m_receivedWholeFile = true;
        return close();
    }
    if (ec)
        return fail(ec);
    if (m_closed)
        return;
    read_chunk();
}

// Each chunk goes to the file at once, so nothing of the download is held back.
bool ftp_client_dtp::append_chunk()
{
    while (m_data.size() > 0) {
        const auto pending = m_data.data();
        const ssize_t written = ::write(m_localFd, pending.data(), pending.size());
        // An interrupted write is retried and a short one loops on the rest; a write of zero bytes
        // counts as failure.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        m_data.consume(static_cast<std::size_t>(written));
    }
    return true;
}

void ftp_client_dtp::fail(const boost::system::error_code& ec)
{
    if (m_transcript)
        *m_transcript << ec.category().name() << ":" << ec.value() << std::endl;
    close();
}
