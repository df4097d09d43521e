/*
 * Sets up a CUPS print queue that turns jobs into PDF files for the print tests, and finds the
 * files it writes. Open reuses an answering scheduler or starts one, makes the queue on the
 * cups-pdf driver, empties it, then installs a copy of the driver's PPD with changed margins.
 * WaitForPdf polls until the queue holds no job and then searches the cups-pdf output folders for
 * the job's file. The destructor restores or deletes the queue, then stops the scheduler only if
 * this object started it, while the SpoolerTurn member holds a lock that other test programs wait
 * on.
 */
#include "cups_pdf_queue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kScheduler = "/usr/sbin/cupsd";
const char* const kDriver = "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd";
const char* const kDriverFile = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char* const kCupsPdfConfig = "/etc/cups/cups-pdf.conf";
// Each tool run gets ten seconds, a scheduler gets ten seconds to answer, and conditions are
// polled every tenth of a second.
constexpr int kToolTimeoutMs = 10000;
constexpr int kSchedulerStartMs = 10000;
constexpr int kPollMs = 100;

struct ToolRun {
    bool ok = false;      // ran and exited with status 0
    std::string output;   // standard output and error
};

// A tool that cannot start or outlasts kToolTimeoutMs is killed and reported with ok false and
// Qt's error string as its output.
ToolRun RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    ToolRun run;
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        // Waits briefly after the kill so the QProcess is not destroyed while the child still
        // runs.
        process.waitForFinished(1000);
        run.output = program.toStdString() + ": " + process.errorString().toStdString();
        return run;
    }
    run.output = process.readAll().trimmed().toStdString();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

// Both a zero exit status and the phrase "scheduler is running" must be there.
bool SchedulerAnswers()
{
    const ToolRun run = RunTool("lpstat", {"-r"});
    return run.ok && run.output.find("scheduler is running") != std::string::npos;
}

// Whether a live process named cupsd exists, answering or not (an exited one not yet reaped
// does not count).
bool SchedulerProcessExists()
{
    std::error_code error;
    // Entries that are not processes have no status file and fail to open; an unreadable /proc
    // sets `error` and gives no entries, so the answer is false.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        QFile status(QString::fromStdString((entry.path() / "status").string()));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = status.readAll();
        // The Name line is the first in a status file, and state Z marks a process that has exited
        // but is not reaped.
        if (text.startsWith("Name:\tcupsd\n") && !text.contains("\nState:\tZ"))
            return true;
    }
    return false;
}

// `done` is checked before any sleep, so a condition already true returns at once; false only
// after more than timeoutMs went by.
bool WaitUntil(int timeoutMs, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

// 72 points and 25.4 mm to the inch: 10 mm is about 28.35 points.
double Points(double mm) { return mm * 72.0 / 25.4; }

// The folders cups-pdf writes into for the user running the tests: its "Out" folder and the one
// for anonymous jobs, with ${HOME} and ${USER} filled in.
std::vector<fs::path> CupsPdfFolders()
{
    // Used when the config cannot be read or has no Out or AnonDirName line; a later line with the
    // same key wins over an earlier one.
    QString out = "/var/spool/cups-pdf/${USER}";
    QString anonymous = "/var/spool/cups-pdf/ANONYMOUS";
    QFile config(kCupsPdfConfig);
    if (config.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&config);
        while (!lines.atEnd()) {
            const QString line = lines.readLine().trimmed();
            if (line.startsWith("Out "))
                out = line.mid(4).trimmed();
            else if (line.startsWith("AnonDirName "))
                anonymous = line.mid(12).trimmed();
        }
    }
    // Without a passwd entry, home falls back to Qt's home path and ${USER} is replaced with
    // nothing.
    const passwd* user = getpwuid(getuid());
    const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString();
    out.replace("${HOME}", home).replace("${USER}", name);
    return {out.toStdString(), anonymous.toStdString()};
}

}  // namespace

// Every test program opens the same file, creating it if needed; flock then blocks until no other
// holder remains, retrying when a signal interrupts it. If the file cannot be opened, construction
// goes on without waiting.
SpoolerTurn::SpoolerTurn() : m_fd(::open("/tmp/velmaro-test-spooler.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (m_fd >= 0)
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
}

// Closing the descriptor releases the flock lock.
SpoolerTurn::~SpoolerTurn()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

CupsPdfQueue::~CupsPdfQueue()
{
    // A queue that existed before Open is put back on the plain driver, which drops the margins
    // PPD; one Open created is deleted.
    if (m_queueMade) {
        // Leave the queue as it was found: gone, or back on the driver without margins.
        if (m_queueExisted)
            RunTool("lpadmin", {"-p", QString::fromStdString(m_name), "-m", kDriver});
        else
            RunTool("lpadmin", {"-x", QString::fromStdString(m_name)});
    }
    // Only a scheduler this object launched is running here; it gets terminate and five seconds,
    // then kill.
    if (m_scheduler.state() != QProcess::NotRunning) {
        m_scheduler.terminate();
        if (!m_scheduler.waitForFinished(5000)) {
            m_scheduler.kill();
            m_scheduler.waitForFinished(2000);
        }
    }
}

// Returns an empty string once some scheduler answers, or why none could. A cupsd process that
// exists but does not answer yet gets kSchedulerStartMs to do so; only when there is none is one
// started here.
std::string CupsPdfQueue::StartScheduler()
{
    if (SchedulerAnswers())
        return {};
    if (SchedulerProcessExists()) {
        if (WaitUntil(kSchedulerStartMs, SchedulerAnswers))
            return {};
        return "a cupsd process runs but its scheduler does not answer lpstat -r";
    }
    if (!fs::exists(kScheduler))
        return std::string("CUPS is not installed (no ") + kScheduler + "; Debian packages cups printer-driver-cups-pdf)";
    m_scheduler.setStandardOutputFile(QProcess::nullDevice());
    m_scheduler.setStandardErrorFile(QProcess::nullDevice());
    // With -f cupsd stays in the foreground as this QProcess's child, so the destructor can stop
    // it.
    m_scheduler.start(kScheduler, {"-f"});
    if (!m_scheduler.waitForStarted(5000))
        return std::string("could not start ") + kScheduler + ": " + m_scheduler.errorString().toStdString();
    // Waiting ends as soon as the started process exits, so a scheduler that fails fast does not
    // cost the full wait; the check after tells that exit apart from success.
    const bool up = WaitUntil(kSchedulerStartMs, [this] {
        return m_scheduler.state() == QProcess::NotRunning || SchedulerAnswers();
    });
    if (!up || m_scheduler.state() == QProcess::NotRunning)
        return std::string(kScheduler) + " -f did not come up (it needs root and a free port 631)";
    return {};
}

namespace {

// Adds the Postcard size (100 × 148 mm, in whole points) after A4 in each of the driver's size
// lists.
void ListPostcard(QString& ppd)
{
    // 100 mm is 283.46 points and 148 mm 419.53, rounded to 283 and 420. Each replacement adds the
    // Postcard line right after the matching A4 line, so a keyword without an A4 line gets none.
    const struct {
        const char* keyword;
        const char* value;
    } lines[] = {{"PageSize", "<</PageSize[283 420]/ImagingBBox null>>setpagedevice"},
                 {"PageRegion", "<</PageSize[283 420]/ImagingBBox null>>setpagedevice"},
                 {"ImageableArea", "0 0 283 420"},
                 {"PaperDimension", "283 420"}};
    for (const auto& line : lines) {
        const QString keyword = QString::fromLatin1(line.keyword);
        ppd.replace(QRegularExpression("^(\\*" + keyword + " A4/.*)$", QRegularExpression::MultilineOption),
                    "\\1\n*" + keyword + " Postcard/Postcard: \"" + QString::fromLatin1(line.value) + "\"");
    }
}

}  // namespace

// Writes a copy of the driver's PPD with hardware margins and an A4 printable area moved in from
// the left and top edges, and puts it on the queue with lpadmin -P.
std::string CupsPdfQueue::GiveMargins(double leftMm, double topMm, bool postcard)
{
    QFile driver(kDriverFile);
    if (!driver.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::string("cannot read ") + kDriverFile;
    QString ppd = QString::fromUtf8(driver.readAll());
    const QString left = QString::number(Points(leftMm), 'f', 2);
    const QString top = QString::number(Points(topMm), 'f', 2);
    // With leftMm and topMm of 10, left and top are 28.35, and the upper edge on the
    // 842-point-high A4 page is 813.65, so the A4 area becomes "28.35 0 595 813.65".
    const QString a4Top = QString::number(842 - Points(topMm), 'f', 2);
    // HWMargins: left, bottom, right, top; ImageableArea: lower left and upper right corners.
    const int margins = ppd.count(QRegularExpression("^\\*HWMargins:.*$", QRegularExpression::MultilineOption));
    const int a4 = ppd.count(QRegularExpression("^\\*ImageableArea A4/.*$", QRegularExpression::MultilineOption));
    // Each line must be there exactly once for the replacements below to change just that line.
    if (margins != 1 || a4 != 1)
        return std::string(kDriverFile) + " has no single HWMargins and A4 ImageableArea line to change";
    ppd.replace(QRegularExpression("^\\*HWMargins:.*$", QRegularExpression::MultilineOption),
                "*HWMargins: " + left + " 0 0 " + top);
    // The captured group keeps the size's text between "A4/" and the colon.
    ppd.replace(QRegularExpression("^\\*ImageableArea A4/(.*):.*$", QRegularExpression::MultilineOption),
                "*ImageableArea A4/\\1: \"" + left + " 0 595 " + a4Top + "\"");
    if (postcard)
        ListPostcard(ppd);
    // The copy lives in the object's temporary folder and is removed with it.
    const QString file = m_folder.filePath("margins.ppd");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(ppd.toUtf8()) < 0)
        return "cannot write " + file.toStdString();
    out.close();
    const ToolRun run = RunTool("lpadmin", {"-p", QString::fromStdString(m_name), "-P", file});
    return run.ok ? std::string() : "lpadmin -P could not give the queue margins: " + run.output;
}

// The name is stored first so that the destructor and WaitForPdf use it even when a later step
// fails.
std::string CupsPdfQueue::Open(const std::string& name, double leftMm, double topMm, bool postcard)
{
    m_name = name;
    if (std::string why = StartScheduler(); !why.empty())
        return why;
    const QString queue = QString::fromStdString(name);
    // Recorded before lpadmin runs, so the destructor can restore a queue that existed instead of
    // deleting it.
    m_queueExisted = RunTool("lpstat", {"-p", queue}).ok;
    // -E enables the queue and lets it accept jobs; the device URI sends its output to the
    // cups-pdf backend.
    const ToolRun made = RunTool("lpadmin", {"-p", queue, "-E", "-v", "cups-pdf:/", "-m", kDriver});
    if (!made.ok)
        return "lpadmin could not make the cups-pdf queue (package printer-driver-cups-pdf): " + made.output;
    m_queueMade = true;
    // Cancels jobs left from earlier runs, so WaitForPdf's empty-queue check only waits for this
    // test's jobs.
    RunTool("cancel", {"-a", queue});
    return GiveMargins(leftMm, topMm, postcard);
}

fs::path CupsPdfQueue::WaitForPdf(const std::string& title, int timeoutMs) const
{
    const std::vector<fs::path> folders = CupsPdfFolders();
    fs::path found;
    WaitUntil(timeoutMs, [&] {
        const ToolRun pending = RunTool("lpstat", {"-o", QString::fromStdString(m_name)});
        if (!pending.ok || !pending.output.empty())
            return false;
        std::error_code error;
        // A folder that is missing sets `error` and yields no entries instead of throwing.
        for (const fs::path& folder : folders)
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                const std::string file = entry.path().filename().string();
                if (file.find(title) != std::string::npos && entry.path().extension() == ".pdf") {
                    found = entry.path();
                    return true;
                }
            }
        return false;
    });
    return found;
}
