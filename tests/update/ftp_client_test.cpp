// The FTP client against a real server on loopback, and against a scripted server for faults.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

#include <boost/asio/error.hpp>

#include "pyftpd_server.h"
#include "scripted_ftp_server.h"
#include "temp_folder.h"
#include "update/ftp_download.h"

namespace {

using namespace std::chrono_literals;

// The user and password are the ones the real-server fixture and the scripted command lists
// expect. The deadline defaults to 10 s, and stall cases shorten it to 300 ms.
FtpAccount LoopbackAccount(const std::string& port, std::chrono::steady_clock::duration deadline = 10s)
{
    FtpAccount account;
    account.server = "127.0.0.1";
    account.user = "velmaro";
    account.password = "s3cret";
    account.remoteDir = "/pub";
    account.service = port;
    account.deadline = deadline;
    return account;
}

// Every byte value, line ends and byte 26 included, over several reads' worth of data.
std::string BinaryPayload()
{
    // Since 7 is odd, i * 7 alone passes every byte value in each 256 steps. The i / 256 term
    // shifts the pattern for each block: i = 256 gives (1792 + 1) & 0xFF = 1.
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Runs a download into the local file `path`, created when missing and written from its end.
DownloadOutcome DownloadInto(const FtpAccount& account, const std::string& fileName,
                             const std::filesystem::path& path, std::uint64_t maxBytes = kDefaultUpdateLimit)
{
    // O_CREAT makes a missing file with mode 0600, and O_APPEND puts every write after any
    // existing content.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    const DownloadOutcome outcome = RunDownload(account, fileName, fd, maxBytes);
    ::close(fd);
    return outcome;
}

// The code each protocol refusal or malformed reply must end with, in both the real and the
// scripted runs.
const boost::system::error_code kProtocolError =
    boost::system::errc::make_error_code(boost::system::errc::protocol_error);

class FtpClientRealServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file sits under pub, which LoopbackAccount names as the remote folder.
        served.write("pub/file.bin", BinaryPayload());
        server = std::make_unique<PyftpdServer>("velmaro", "s3cret", served.path());
        // Without pyftpdlib these tests are skipped, not failed.
        if (!server->running())
            GTEST_SKIP() << "python3-pyftpdlib is not available";
    }

    TempFolder served;
    TempFolder local;
    std::unique_ptr<PyftpdServer> server;
};

TEST_F(FtpClientRealServer, FetchesBinaryFileWholeAndEndsAtEndOfStream)
{
    const DownloadOutcome outcome = DownloadInto(LoopbackAccount(server->port()), "file.bin", local.path() / "file.bin");

    EXPECT_TRUE(outcome.succeeded());
    // A finished transfer still carries eof, because the last error records how the connection
    // ended, not whether the download succeeded.
    EXPECT_EQ(outcome.lastError, boost::asio::error::eof);
    EXPECT_EQ(local.read("file.bin"), BinaryPayload());
}

TEST_F(FtpClientRealServer, RefusedLoginOrMissingFileFailsAtOnceWritingNothing)
{
    FtpAccount wrongPassword = LoopbackAccount(server->port());
    wrongPassword.password = "wrong";
    const struct {
        const char* name;
        FtpAccount account;
        std::string file;
    } cases[] = {
        {"wrong password", wrongPassword, "file.bin"},
        {"missing file", LoopbackAccount(server->port()), "absent.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DownloadOutcome outcome = DownloadInto(c.account, c.file, local.path() / c.file);
        EXPECT_FALSE(outcome.succeeded());
        EXPECT_EQ(outcome.lastError, kProtocolError);
        // Nothing may be written, though the helper has already created the file.
        EXPECT_EQ(local.read(c.file), "");
    }
}

// One fault played by the scripted server, and what the client must make of it.
struct FaultCase {
    const char* name;
    ScriptedFtpServer::Script script;
    // Per case, so stall cases finish in 300 ms.
    std::chrono::milliseconds deadline;
    bool succeeded;
    boost::system::error_code lastError;
    std::string written;  // what reached the local file
    // The commands the scripted server received, in order, as server.finish() returns them.
    std::vector<std::string> commands;
};

// The full exchange. Each shorter list below is a prefix of it that ends without QUIT, for runs
// the client abandons early.
const std::vector<std::string> kFullRun = {"USER velmaro", "PASS s3cret", "TYPE I", "SIZE /pub/f",
                                           "PASV",         "RETR /pub/f", "QUIT"};
const std::vector<std::string> kUpToPasv = {"USER velmaro", "PASS s3cret", "TYPE I", "SIZE /pub/f", "PASV"};
const std::vector<std::string> kUpToRetr = {"USER velmaro", "PASS s3cret", "TYPE I", "SIZE /pub/f", "PASV",
                                            "RETR /pub/f"};
// Expected when SIZE announces more than the case's 1000-byte limit.
const boost::system::error_code kTooLarge = boost::system::errc::make_error_code(boost::system::errc::file_too_large);

// After RETR: sends `before` on the control connection, `data` over the data connection and
// then `after`; answers QUIT and hangs up.
ScriptedFtpServer::Script Serve(const std::string& before, const std::string& data, const std::string& after,
                                const std::string& sizeReply = "550 size not known\r\n")
{
    // log_in_up_to_pasv takes the SIZE reply; the default 550 leaves the client no size to check
    // the data against.
    return [=](ScriptedSession& s) {
        s.log_in_up_to_pasv(sizeReply);
        s.send(s.open_data_port());
        s.receive_command();
        s.send(before);
        s.send_data(data);
        s.send(after);
        s.receive_command();
        s.send("221 bye\r\n");
    };
}

// A PASV reply naming a loopback port where nobody listens.
std::string PasvToClosedPort()
{
    // PASV carries the port as two bytes: port 50000 gives 195,80, since 195 * 256 + 80 = 50000.
    const int port = std::stoi(UnusedLoopbackPort());
    return "227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," + std::to_string(port % 256) +
           ")\r\n";
}

std::vector<FaultCase> FaultCases()
{
    // RepliesOneByOne and TransferStartAndEndInOneRead differ only in timing. In the first, 150
    // comes before the data; in the second, it arrives with 226 in one write after it. Both must
    // succeed.
    return {
        {"RepliesOneByOne", Serve("150 opening\r\n", "hello", "226 done\r\n"), 10000ms, true,
         boost::asio::error::eof, "hello", kFullRun},
        {"TransferStartAndEndInOneRead", Serve("", "hello", "150 opening\r\n226 done\r\n"), 10000ms, true,
         boost::asio::error::eof, "hello", kFullRun},
        {"GreetingSplitOverTwoReads",
         [](ScriptedSession& s) {
             s.send("220 Hel");
             // Each reply goes out only after the next command has arrived, the first even before
             // the greeting's line is complete. The expected kFullRun therefore shows the client
             // sending USER through PASV ahead of their replies, and RETR only once the PASV reply
             // gives it the port.
             s.receive_command();
             s.send("lo\r\n");
             s.receive_command();
             s.send("331 password please\r\n");
             s.receive_command();
             s.send("230 logged in\r\n");
             s.receive_command();
             s.send("200 type set\r\n");
             s.receive_command();
             s.send("213 5\r\n");
             s.send(s.open_data_port());
             s.receive_command();
             s.send_data("hello");
             s.send("226 done\r\n");
             s.receive_command();
         },
         10000ms, true, boost::asio::error::eof, "hello", kFullRun},
        {"UserRefusedStillSendsUpToPasv",
         [](ScriptedSession& s) {
             s.send("220 ready\r\n");
             // Five refusals answer the five commands of kUpToPasv; the client then stops without
             // RETR.
             for (int i = 0; i < 5; ++i) {
                 s.receive_command();
                 s.send("530 not logged in\r\n");
             }
             s.wait_for_client_close();
         },
         10000ms, false, kProtocolError, "", kUpToPasv},
        {"PasvWithoutSixNumbers",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             // Only four numbers, so no port.
             s.send("227 Entering Passive Mode (127,0,0,1).\r\n");
             s.wait_for_client_close();
         },
         10000ms, false, kProtocolError, "", kUpToPasv},
        {"PasvNumberAboveByte",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             // 300 does not fit in a byte, so the reply names no valid port.
             s.send("227 Entering Passive Mode (127,0,0,1,300,1).\r\n");
             s.wait_for_client_close();
         },
         10000ms, false, kProtocolError, "", kUpToPasv},
        {"ReplyLineWithoutEnd",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             // 100000 bytes with no line end: the client stops at its line bound with
             // message_size, well before the 10 s deadline.
             s.send("227 " + std::string(100000, 'x'));
             s.wait_for_client_close();
         },
         10000ms, false, boost::asio::error::message_size, "", kUpToPasv},
        {"RetrRefused",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             // RETR refused: a protocol error, with the file left empty.
             s.send("550 no such file\r\n");
             s.wait_for_client_close();
         },
         10000ms, false, kProtocolError, "", kUpToRetr},
        {"DataPortClosed",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             // RETR is still in the expected commands; the 425 is what ends the run.
             s.send(PasvToClosedPort());
             s.receive_command();
             s.send("425 cannot open data connection\r\n");
             s.wait_for_client_close();
         },
         10000ms, false, kProtocolError, "", kUpToRetr},
        {"ResetAfterRetr",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             s.send_data("hel");
             s.send("150 opening\r\n");
             // The three bytes already written stay in the file after the reset.
             s.reset();
         },
         10000ms, false, boost::asio::error::connection_reset, "hel", kUpToRetr},
        {"ResetAfterQuitKeepsConfirmedFile",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             s.send_data("hello");
             s.send("226 done\r\n");
             s.receive_command();
             // The 226 before QUIT makes this a success even though the connection then ends in a
             // reset, which is what lastError shows.
             s.reset();
         },
         10000ms, true, boost::asio::error::connection_reset, "hello", kFullRun},
        {"StallBeforeGreeting", [](ScriptedSession& s) { s.wait_for_client_close(); }, 300ms, false,
         boost::asio::error::operation_aborted, "", {}},
        {"StallAfterDataWithout226",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             s.send_data("hello");
             // The 150 without a 226 leaves the client waiting until its 300 ms deadline aborts
             // the run. The bytes received stay written.
             s.send("150 opening\r\n");
             s.wait_for_client_close();
         },
         300ms, false, boost::asio::error::operation_aborted, "hello", kUpToRetr},
        {"DataConnectionStalls",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             // The data connection is held open after three bytes while the control connection
             // confirms with 226 and says goodbye. The expected outcome is still a failure, with
             // the three bytes kept and eof as the last error.
             s.send_data_and_hold("hel");
             s.send("226 done\r\n");
             s.receive_command();
             s.send("221 bye\r\n");
             s.hang_up();
             s.wait_for_data_close();
         },
         300ms, false, boost::asio::error::eof, "hel", kFullRun},
        {"EmptyFileWritesNothing", Serve("", "", "226 done\r\n"), 10000ms, true, boost::asio::error::eof, "",
         kFullRun},
        {"SizeAnsweredAndMet", Serve("150 opening\r\n", "hello", "226 done\r\n", "213 5\r\n"), 10000ms, true,
         boost::asio::error::eof, "hello", kFullRun},
        // The data connection ends early and the server still says 226: the size tells.
        {"DataCutShortBefore226", Serve("150 opening\r\n", "hel", "226 done\r\n", "213 5\r\n"), 10000ms, false,
         boost::asio::error::eof, "hel", kFullRun},
        {"MoreThanAnnounced", Serve("150 opening\r\n", "hello!", "226 done\r\n", "213 5\r\n"), 10000ms, false,
         boost::asio::error::eof, "hello!", kFullRun},
        // The PASV reply names another host: the data connection still goes to the server itself.
        {"PasvNamesAnotherHost",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             std::string pasv = s.open_data_port();
             // Replaces the nine characters of the loopback address that open_data_port put in the
             // reply.
             pasv.replace(pasv.find("127,0,0,1"), 9, "192,0,2,1");
             s.send(pasv);
             s.receive_command();
             s.send_data("hello");
             s.send("226 done\r\n");
             s.receive_command();
         },
         10000ms, true, boost::asio::error::eof, "hello", kFullRun},
        {"AnnouncedSizeAboveTheLimit",
         [](ScriptedSession& s) {
             // 1001 bytes announced against the 1000-byte limit: the client stops before RETR and
             // writes nothing.
             s.log_in_up_to_pasv("213 1001\r\n");
             s.send(s.open_data_port());
             s.wait_for_client_close();
         },
         10000ms, false, kTooLarge, "", kUpToPasv},
        // No SIZE answer and a data stream without end: cut off at the limit, nothing beyond it kept.
        {"DataWithoutEnd",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             s.send("150 opening\r\n");
             // With no SIZE, the limit is met in the stream itself. The expected file is then
             // empty, not its first 1000 bytes.
             s.stream_data_without_end(std::string(4096, 'x'));
             s.send("226 done\r\n");
             s.receive_command();
         },
         10000ms, false, boost::asio::error::eof, "", kFullRun},
        // After QUIT the server talks on and on: the client stops listening on its own.
        {"TalkWithoutEndAfterQuit",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             s.send_data("hello");
             s.send("226 done\r\n");
             s.receive_command();
             s.send("221 bye\r\n");
             // The transfer was confirmed, so the run stays a success; the endless talk ends as
             // operation_aborted.
             s.stream_control_without_end(std::string(4096, 'y') + "\r\n");
         },
         10000ms, true, boost::asio::error::operation_aborted, "hello", kFullRun},
        // A greeting of endless continuation lines, or one line of megabytes: cut off.
        {"EndlessMultilineReply",
         [](ScriptedSession& s) { s.stream_control_without_end("220-welcome to the server\r\n"); }, 10000ms, false,
         boost::asio::error::message_size, "", {}},
        {"TenMegabyteReplyLine",
         [](ScriptedSession& s) {
             s.log_in_up_to_pasv();
             s.send(s.open_data_port());
             s.receive_command();
             // 10 MiB without a line end; the transcript check in the test body keeps it under 65
             // KiB as well.
             s.stream_control_without_end("150 " + std::string(10 * 1024 * 1024, 'z'));
         },
         10000ms, false, boost::asio::error::message_size, "", kUpToRetr},
        // A server that answers one byte at a time never holds the client past its deadline.
        {"OneByteAtATime", [](ScriptedSession& s) { s.trickle("220 " + std::string(1000, '.') + "\r\n", 20); },
         300ms, false, boost::asio::error::operation_aborted, "", {}},
    };
}

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FtpClientFault : public ::testing::TestWithParam<FaultCase> {
protected:
    // A byte count, passed to RunDownload as maxBytes, so a SIZE of 1001 is over it.
    static constexpr std::uint64_t kLimit = 1000;
};

TEST_P(FtpClientFault, EndsWithExpectedCodeFileAndCommands)
{
    const FaultCase& c = GetParam();
    TempFolder local;
    ScriptedFtpServer server(c.script);

    std::ostringstream transcript;
    FtpAccount account = LoopbackAccount(server.port(), c.deadline);
    account.transcript = &transcript;
    ::testing::internal::CaptureStdout();
    // Standard output is captured around the download alone, to show the client prints nothing
    // even when the server sends megabytes.
    const DownloadOutcome outcome = DownloadInto(account, "f", local.path() / "f", kLimit);
    // Nothing goes to standard output; the transcript holds what the server said only up to a
    // limit, besides the client's own commands.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // 65 KiB bounds the transcript even in TenMegabyteReplyLine.
    EXPECT_LE(transcript.str().size(), 65 * 1024u);

    // finish() comes after the download and returns the commands the script received.
    EXPECT_EQ(server.finish(), c.commands);
    EXPECT_EQ(outcome.succeeded(), c.succeeded);
    // The streamed message names the actual error when the codes differ.
    EXPECT_EQ(outcome.lastError, c.lastError) << outcome.lastError.message();
    EXPECT_EQ(local.read("f"), c.written);
}

// gtest accepts only letters, digits and underscores in parameter names, and every case name here
// keeps to them.
INSTANTIATE_TEST_SUITE_P(Scripted, FtpClientFault, ::testing::ValuesIn(FaultCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The server's bytes reach the transcript escaped, and only when one is asked for; without one the
// client writes nothing anywhere.
TEST(FtpClient, TranscriptEscapesTheServersBytesAndIsOffByDefault)
{
    // The explicit length keeps the NUL and the text after it, 29 bytes in all; the greeting
    // carries escape and bell bytes.
    const std::string greeting = std::string("220 \x1b]0;owned\x07\x1b[2J hi\0there\r\n", 29);
    for (const bool wanted : {true, false}) {
        TempFolder local;
        // Captured by reference. The script answers only the first command, then hangs up.
        ScriptedFtpServer server([&](ScriptedSession& s) {
            s.send(greeting);
            s.receive_command();
            s.hang_up();
        });
        std::ostringstream transcript;
        FtpAccount account = LoopbackAccount(server.port());
        account.transcript = wanted ? &transcript : nullptr;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        DownloadInto(account, "f", local.path() / "f");
        // Both streams are checked together for escape bytes, with or without a transcript.
        const std::string output = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        server.finish();

        EXPECT_EQ(output.find('\x1b'), std::string::npos);
        EXPECT_EQ(transcript.str().find('\x1b'), std::string::npos);
        EXPECT_EQ(transcript.str().find('\x07'), std::string::npos);
        if (wanted) {
            // The escape and bell bytes appear as the text \x1B and \x07.
            EXPECT_NE(transcript.str().find("220 \\x1B]0;owned\\x07\\x1B[2J hi"), std::string::npos) << transcript.str();
            EXPECT_NE(transcript.str().find("USER velmaro"), std::string::npos);
        } else {
            EXPECT_EQ(transcript.str(), "");
            EXPECT_EQ(output, "");  // not even how the connection ended
        }
    }
}

TEST(FtpClient, UnreachableServerFailsWithItsOwnCode)
{
    TempFolder local;
    // UnusedLoopbackPort gives a port where nobody listens, so the connect is refused and the file
    // stays empty.
    const DownloadOutcome outcome = DownloadInto(LoopbackAccount(UnusedLoopbackPort()), "f", local.path() / "f");

    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.lastError, boost::asio::error::connection_refused);
    EXPECT_EQ(local.read("f"), "");
}

}  // namespace
