/*
 * Tests the program's command-line side in two ways. In-process, RunHeadless runs against a
 * temporary program folder that holds two generated sheets. Out-of-process, the built executable
 * is copied beside its data and run through the shell, with its output caught in files. The
 * fixtures build on each other: HeadlessTest makes the folders; ProgramCopyTest runs the real
 * program; ExportFontsTest limits what fontconfig sees; FillCommandTest saves a design on a
 * six-sticker sheet; LabelSheetCommandTest points XDG_DATA_DIRS at a label-template folder. PDF
 * results are read back with pdftotext, pdffonts and pdfinfo, so those tools must be installed.
 */
#include "../design/design_fixture.h"
#include "../format/format_fixture.h"
#include "app/headless.h"
#include "app/headless_fill.h"
#include "app/progress_line.h"
#include "design/design_file.h"
#include "design/design_sheets.h"
#include "format/label_sheet.h"
#include "format/load_formats.h"
#include "labels/label_database.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    // Creating the parent folders first lets callers write into a nested path in one call. The
    // temporary stream is closed at the end of the statement, so the file is complete before the
    // next line reads it.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadText(const fs::path& file)
{
    // A file that cannot be opened yields an empty string, not an error, so callers can compare
    // output files without checking that they exist.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A program folder with two sheets beside it: an Orvanel one and a Zolvi one of kind 5.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes that run at once apart. Every
        // test of one process reuses the same folder, and TearDown removes it.
        m_root = fs::temp_directory_path() / ("velmaro-app-" + std::to_string(::getpid()));
        m_program = m_root / "program";
        FormatFixture orvanel;
        orvanel.kind = 3;
        orvanel.withOutline = true;
        // LoadFormats finds sheets at 印刷情報/<code>/format.tsd under the program folder. The Orvanel
        // fixture keeps its default code, which later tests look up as M100AA00. The Zolvi one is
        // given M001AA00 explicitly.
        WriteBytes(m_program / "印刷情報" / "M100AA00" / "format.tsd", orvanel.Bytes());
        FormatFixture zolvi;
        zolvi.kind = 5;
        zolvi.code = "M001AA00";
        zolvi.withOutline = true;
        zolvi.previews = 6;
        WriteBytes(m_program / "印刷情報" / "M001AA00" / "format.tsd", zolvi.Bytes());
    }
    // remove_all also clears whatever the executables wrote under the root, such as PDFs, PNGs and
    // captured output.
    void TearDown() override { fs::remove_all(m_root); }

    // Saves a Zolvi design on the kind-5 sheet with a Japanese text and a typeface with spaces.
    fs::path SaveZolviDesign()
    {
        // The design is filled from the catalog entry, so it matches what the program will find
        // when it reads the file back.
        EXPECT_TRUE(LoadFormats(m_program, m_catalog));
        UseFormat(m_saved, *FindFormat(m_catalog.sheets, "M001AA00"));
        m_saved.zolvi.m_pieces[1].m_strText = "\x83\x5C\x95\x5C\r\nB";  // ソ表, B
        m_saved.otherFace = "Noto Sans CJK JP";
        m_saved.settings[kSettingLayoutMode] = 146;
        const fs::path file = m_root / "designs" / "z.zvd";
        fs::create_directories(file.parent_path());
        // SaveDesignFile returns no value on success; anything else is an error the expectation
        // prints.
        EXPECT_EQ(SaveDesignFile(file, m_saved, kKindZolvi), std::nullopt);
        // Resetting the in-memory design means the checks that follow can only see what went
        // through the file.
        m_saved = Design{};
        return file;
    }

    int Run(const std::vector<std::string>& args, const fs::path& program)
    {
        // Both streams are emptied so each call's output is checked on its own. The user-data
        // folder under the root keeps runs away from the real user's settings.
        m_out.str("");
        m_err.str("");
        ProgramFolders folders;
        folders.programData = program;
        folders.userData = m_root / "user";
        return RunHeadless(args, folders, m_out, m_err);
    }

    // The design a test builds and saves for the program to read, and the sheets it is built on.
    Design m_saved;
    Catalog m_catalog;
    fs::path m_root;
    fs::path m_program;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

// An export says nothing in its first two seconds; then a line a second at most, and the last
// sheet once anything was said.
TEST(ProgressLineTest, LongExportsTellHowFarTheyAreShortOnesStayQuiet)
{
    using namespace std::chrono_literals;
    // The clock lambda reads `now` by reference, so moving `now` between calls advances the
    // ProgressLine's time without sleeping.
    std::chrono::steady_clock::time_point now{};
    const auto clock = [&now] { return now; };
    const struct {
        std::chrono::milliseconds at;
        int done;
        const char* told;
    } steps[] = {
        {500ms, 1, ""},       {1900ms, 2, ""},       {2000ms, 3, "3/100枚"}, {2500ms, 4, ""},
        {3000ms, 5, "5/100枚"}, {3100ms, 100, "100/100枚（完了）"},
    };
    std::ostringstream err;
    ProgressLine progress(err, clock);
    for (const auto& step : steps) {
        now = std::chrono::steady_clock::time_point(step.at);
        // The stream is cleared before each call, so each expectation sees only that call's line.
        // An empty `told` means no output at all.
        err.str("");
        progress(step.done, 100);
        EXPECT_EQ(err.str(), *step.told ? "シートを出力しています: " + std::string(step.told) + "\n" : "") << step.done;
    }
    // A fresh ProgressLine whose only call is the last sheet prints nothing, because the final
    // line is written only after an earlier line was.
    std::ostringstream quiet;
    ProgressLine shortExport(quiet, clock);
    shortExport(100, 100);
    EXPECT_EQ(quiet.str(), "");
}

// On a Zolvi design "--from" and the overflow report count stickers, each of two records.
TEST_F(HeadlessTest, ZolviFillCountsStickersNotTheirParts)
{
    FormatFixture tall;
    tall.kind = 5;
    tall.code = "M002AA00";
    // Each Zolvi sticker has two pieces, so four rows of two give four stickers. Hence `stickers`
    // is the piece count halved.
    tall.rows = 4;  // two parts a row: four stickers
    tall.withOutline = true;
    tall.previews = 6;
    WriteBytes(m_program / "印刷情報" / "M002AA00" / "format.tsd", tall.Bytes());
    ASSERT_TRUE(LoadFormats(m_program, m_catalog));
    Design design;
    UseFormat(design, *FindFormat(m_catalog.sheets, "M002AA00"));
    design.settings[kSettingLayoutMode] = 145;  // a text on each part: the fill takes the fronts
    const int stickers = static_cast<int>(design.zolvi.m_pieces.size()) / 2;
    ASSERT_GE(stickers, 4);
    // A new FillRequest is built per call, so the options of one call never carry into the next.
    // The series reads as prefix N, start 1, step 1, count 2, no padding digits.
    const auto fill = [&design](const std::string& from, std::vector<FilledEntry>& filled, std::ostream& err) {
        FillRequest request;
        TakeFillOption("--series", "N,1,1,2,0", request);
        TakeFillOption("--from", from, request);
        return FillFromRequest(request, design, kKindZolvi, filled, err);
    };
    std::vector<FilledEntry> filled;
    std::ostringstream err;
    ASSERT_TRUE(fill("3", filled, err)) << err.str();
    ASSERT_EQ(filled.size(), 2u);
    // `sticker` indexes pieces. The third sticker begins after stickers 1 and 2, which own pieces
    // 0 to 3, so its front is piece 4. `number` counts stickers, giving 3 and 4.
    EXPECT_EQ(filled[0].sticker, 4) << "the front of the third sticker";
    EXPECT_EQ(filled[0].number, 3);
    EXPECT_EQ(filled[1].number, 4);
    FillRequest series;
    TakeFillOption("--series", "N,1,1,2,0", series);
    // Worked: the pair {0, 6} is reported as the first sheet's sticker 4, since piece 6 divided by
    // two parts is 3, plus one.
    ReportOverflow(series, filled, {{0, 6}}, err);
    EXPECT_NE(err.str().find("（1枚目の4番のシール）"), std::string::npos) << err.str();

    // `--from` may name the last sticker, but one past it is refused, with a message giving the
    // range 1 to `stickers`.
    EXPECT_TRUE(fill(std::to_string(stickers), filled, err)) << err.str();
    std::ostringstream beyond;
    EXPECT_FALSE(fill(std::to_string(stickers + 1), filled, beyond));
    EXPECT_NE(beyond.str().find("1から" + std::to_string(stickers) + "まで"), std::string::npos) << beyond.str();
}

TEST_F(HeadlessTest, InfoPrintsTheDesignAsOpenedOnOneLine)
{
    const fs::path file = SaveZolviDesign();
    ASSERT_EQ(Run({"--info", file.string()}, m_program), 0) << m_err.str();
    const std::string json = m_out.str();
    // The first newline must be the last character: the whole design is one JSON line.
    EXPECT_EQ(json.find('\n'), json.size() - 1);
    // rfind(prefix, 0) == 0 is a starts-with test. It pins the order of the leading keys, and the
    // values the file round-trips.
    EXPECT_EQ(json.rfind("{\"variant\":\"zolvi\",\"designKind\":-2,\"advance\":true,\"strCurCode\":\"\","
                         "\"settings\":{\"nOldSheetType\":137,\"nOldSheetImage\":161,\"nLayoutMode\":146,"
                         "\"nTextColour\":102,\"bBold\":0,\"nJapaneseFace\":0,\"nLatinFace\":1,\"bLatinFace\":0,"
                         "\"nOldSheetPicture\":152},\"otherFace\":\"Noto Sans CJK JP\",\"record\":{",
                         0),
              0u)
        << json;
    EXPECT_NE(json.find("\"strCode\":\"M001AA00\""), std::string::npos);
    EXPECT_NE(json.find("\"nKind\":5"), std::string::npos);
    // The text was saved with a CR LF line end and comes back as a single \n escape.
    EXPECT_NE(json.find("\"strText\":\"ソ表\\nB\""), std::string::npos) << json;
    EXPECT_EQ(m_err.str(), "");
}

// The laid-out lines of the first sticker in the JSON of --info --layout.
std::vector<std::string> FirstStickerLines(const std::string& json)
{
    // Only the first "lines" array in the output is read, which is the first sticker's.
    const std::string key = "\"lines\":[";
    const std::size_t start = json.find(key);
    std::vector<std::string> lines;
    if (start == std::string::npos)
        return lines;
    std::size_t pos = start + key.size();
    // The loop walks consecutive quoted strings and stops at the first character that is not a
    // quote, normally the closing bracket. Traced on "lines":["ab","c"]: it pushes ab, skips the
    // quote and comma, pushes c, and then meets ].
    while (pos < json.size() && json[pos] == '"') {
        const std::size_t end = json.find('"', pos + 1);
        lines.push_back(json.substr(pos + 1, end - pos - 1));
        // The step skips the closing quote, plus a following comma when there is one, landing on
        // the next string's opening quote.
        pos = end + 1 + (json[end + 1] == ',' ? 1 : 0);
    }
    return lines;
}

TEST_F(HeadlessTest, LayoutKeepsWordsWholeUnlessPlainBreaksAreAskedFor)
{
    EXPECT_TRUE(LoadFormats(m_program, m_catalog));
    UseFormat(m_saved, *FindFormat(m_catalog.sheets, "M100AA00"));
    std::string words = "velmaro";
    // Twelve copies of the word, separated by single spaces, give a text too long for one line of
    // the 4000 by 3000 text box.
    for (int i = 0; i < 11; ++i)
        words += " velmaro";
    m_saved.orvanel.m_pieces[0].m_strText = words;
    m_saved.orvanel.m_pieces[0].m_rcText = Rect{0, 0, 4000, 3000};
    m_saved.settings[kSettingLayoutMode] = 187;
    const fs::path file = m_root / "designs" / "words.zvd";
    fs::create_directories(file.parent_path());
    ASSERT_EQ(SaveDesignFile(file, m_saved, kKindOrvanel), std::nullopt);
    m_saved = Design{};

    ASSERT_EQ(Run({"--info", "--layout", file.string()}, m_program), 0) << m_err.str();
    const std::vector<std::string> kinsoku = FirstStickerLines(m_out.str());
    ASSERT_GT(kinsoku.size(), 1u) << m_out.str();
    // Default breaking keeps words whole. Splitting each line on blanks and joining it again with
    // single spaces must give back the line exactly, so no line starts or ends with a space.
    for (const std::string& line : kinsoku) {
        std::istringstream split(line);
        std::string word;
        std::string rebuilt;
        while (split >> word) {
            EXPECT_EQ(word, "velmaro") << line;
            rebuilt += (rebuilt.empty() ? "" : " ") + word;
        }
        EXPECT_EQ(rebuilt, line) << "no space at either end";
    }
    ASSERT_EQ(Run({"--info", "--layout", "--plain-breaks", file.string()}, m_program), 0) << m_err.str();
    const std::vector<std::string> plain = FirstStickerLines(m_out.str());
    std::string joined;
    for (const std::string& line : plain)
        joined += line;
    // With --plain-breaks, joining the lines must give back the text unchanged, so every space
    // survives and cuts may fall inside a word.
    EXPECT_EQ(joined, words) << "plain breaks cut between characters and keep every space";
    EXPECT_NE(plain, kinsoku);

    // --plain-breaks is accepted only together with --info --layout. Without --layout, or with
    // --catalog, it is a usage error with status 2.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--info", "--plain-breaks", file.string()}, {"--catalog", "--plain-breaks"}}) {
        EXPECT_EQ(Run(args, m_program), 2) << args[0];
        EXPECT_NE(m_err.str().find("usage:"), std::string::npos);
    }
}

TEST_F(HeadlessTest, InfoLooksOlderFilesUpInTheCatalogBesideTheProgram)
{
    // The older-format fixture carries no sheet code of its own in the form later files do. The
    // expected strCurCode M100AA00 comes from the catalog written beside the program.
    DesignFixture old;
    old.layout = DesignFixture::kOldOrvanel;
    const fs::path file = m_root / "old.zvd";
    WriteBytes(file, old.Bytes());
    ASSERT_EQ(Run({"--info", file.string()}, m_program), 0) << m_err.str();
    const std::string json = m_out.str();
    EXPECT_EQ(json.rfind("{\"variant\":\"old-orvanel\",\"designKind\":1,\"advance\":true,\"strCurCode\":\"M100AA00\"", 0),
              0u)
        << json;
    EXPECT_NE(json.find("\"nOutlineRound\":150,\"nOutlinePen\":25"), std::string::npos) << json;
}

TEST_F(HeadlessTest, VersionAndHelpNeedNoDataFolder)
{
    // `bare` is never created here, so these commands must not touch the data folder at all.
    const fs::path bare = m_root / "bare";
    EXPECT_EQ(Run({"--version"}, bare), 0);
    EXPECT_EQ(m_out.str(), std::string("velmaro ") + VELMARO_VERSION + "\n");
    EXPECT_EQ(Run({"--help"}, bare), 0);
    for (const char* option : {"--catalog", "--info [--layout] FILE.zvd", "--export OUT FILE.zvd [--offset DX,DY]",
                               "--fill LIST", "--column NAME|N", "--series PREFIX,START,STEP,COUNT,DIGITS[,SUFFIX]",
                               "--from STICKER", "--version", "--help"})
        EXPECT_NE(m_out.str().find(std::string("\n  ") + option), std::string::npos) << option;
    EXPECT_EQ(m_err.str(), "");
    // The two informational options exclude each other, and the usage line names them as
    // alternatives.
    EXPECT_EQ(Run({"--version", "--help"}, bare), 2);
    EXPECT_NE(m_err.str().find("velmaro --version | --help"), std::string::npos);
}

TEST_F(HeadlessTest, ErrorsGoToStandardErrorWithExitStatusTwo)
{
    WriteBytes(m_root / "text.zvd", "not a design");
    DesignFixture damaged;
    // Dropping the fixture's last design line makes a file that starts like a design but cannot be
    // read to the end.
    damaged.designLines.pop_back();
    WriteBytes(m_root / "damaged.zvd", damaged.Bytes());
    const fs::path bare = m_root / "bare";
    // `bare` exists but has no 印刷情報 folder. The text.zvd case against it reports the missing
    // folder rather than the bad file, so the data folder is checked before the design is read.
    fs::create_directories(bare);
    const struct {
        std::vector<std::string> args;
        fs::path program;
        std::string message;
    } cases[] = {
        {{"--info", (m_root / "none.zvd").string()}, m_program, (m_root / "none.zvd").string() + " が見つかりませんでした。"},
        {{"--info", (m_root / "text.zvd").string()}, m_program, "Velmaroの保存ファイルではありません。"},
        {{"--info", (m_root / "damaged.zvd").string()}, m_program,
         (m_root / "damaged.zvd").string() + " は壊れているため、読み込めません。"},
        {{"--info", (m_root / "text.zvd").string()}, bare, (bare / "印刷情報").string() + "が存在しません"},
        {{"--catalog"}, bare, (bare / "印刷情報").string() + "が存在しません"},
    };
    // Every error gives status 2, exactly one line on standard error, and nothing on standard
    // output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args, c.program), 2);
        EXPECT_EQ(m_err.str(), c.message + "\n");
        EXPECT_EQ(m_out.str(), "");
    }
    // --info without a file is a usage error.
    EXPECT_EQ(Run({"--info"}, m_program), 2);
    EXPECT_NE(m_err.str().find("usage:"), std::string::npos);
}

// The real program, copied into a folder of its own: it finds its data beside itself.
class ProgramCopyTest : public HeadlessTest {
protected:
    fs::path CopyProgramTo(const fs::path& folder)
    {
        fs::create_directories(folder);
        const fs::path exe = folder / "velmaro";
        // Overwriting lets a test copy into a folder that already holds the program.
        fs::copy_file(VELMARO_EXE, exe, fs::copy_options::overwrite_existing);
        return exe;
    }

    // Runs the program, with `environment` ("NAME=VALUE ...") added to its own; returns its exit
    // status and leaves its output in m_stdout, m_stderr.
    int RunProgram(const fs::path& exe, const std::string& args, const std::string& environment = "")
    {
        const fs::path out = m_root / "stdout.txt";
        const fs::path err = m_root / "stderr.txt";
        // `env` applies the environment words: NAME=VALUE sets a variable, -u NAME removes one.
        // The arguments are pasted in raw, so callers single-quote their own paths. Output goes to
        // files that each run overwrites.
        const std::string command = "env " + environment + " '" + exe.string() + "' " + args + " >'" + out.string() +
                                    "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        m_stdout = ReadText(out);
        m_stderr = ReadText(err);
        // std::system returns a wait status. A run ended by a signal becomes -1, which matches no
        // expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string m_stdout;
    std::string m_stderr;
};

TEST_F(ProgramCopyTest, CatalogAndInfoWorkFromAnyFolderWithItsData)
{
    const fs::path design = SaveZolviDesign();
    // The copy sits in the program folder holding 印刷情報, so it must find its data beside itself
    // whatever the working directory.
    const fs::path exe = CopyProgramTo(m_program);

    ASSERT_EQ(RunProgram(exe, "--catalog"), 0) << m_stderr;
    std::istringstream lines(m_stdout);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_EQ(line.rfind("{\"nReserved\":[0,0,0],\"strCode\":\"M", 0), 0u) << line;
    EXPECT_EQ(count, 2);

    // The path is single-quoted because the command goes through the shell.
    ASSERT_EQ(RunProgram(exe, "--info '" + design.string() + "'"), 0) << m_stderr;
    for (const char* key : {"{\"variant\":\"zolvi\"", "\"designKind\":-2", "\"advance\":true", "\"strCurCode\":",
                            "\"settings\":{\"nOldSheetType\":137", "\"otherFace\":\"Noto Sans CJK JP\"",
                            "\"record\":{", "\"pieces\":[{"})
        EXPECT_NE(m_stdout.find(key), std::string::npos) << key;
    EXPECT_EQ(m_stderr, "");
}

TEST_F(ProgramCopyTest, WithoutItsDataFolderTheProgramSaysWhichFolderIsMissing)
{
    const fs::path folder = m_root / "elsewhere";
    const fs::path exe = CopyProgramTo(folder);
    // Even --info with a design that does not exist fails on the data folder first. The folder
    // named is the one beside the executable, not the working directory.
    for (const std::string args : {"--catalog", "--info design.zvd"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(RunProgram(exe, args), 2);
        EXPECT_EQ(m_stderr, (folder / "印刷情報").string() + "が存在しません\n");
        EXPECT_EQ(m_stdout, "");
    }
}

// Anything but a command-line option is the wizard's: the program starts the wizard beside it in
// its place, which with no display shows the catalog instead of a window. A program without the
// wizard beside it says what it could not start.
TEST_F(ProgramCopyTest, TheWizardIsStartedFromBesideTheProgram)
{
    // `env -u` removes every variable through which Qt could find a display.
    const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    // The program in its build folder has the wizard beside it. With no display it exits 0, prints
    // the catalog, and says on standard error that there is no display.
    ASSERT_EQ(RunProgram(VELMARO_EXE, "", noDisplay), 0) << m_stderr;
    EXPECT_NE(m_stderr.find("no display"), std::string::npos) << m_stderr;
    EXPECT_EQ(m_stdout.rfind("{\"nReserved\":[0,0,0],\"strCode\":", 0), 0u) << m_stdout.substr(0, 200);

    const fs::path alone = CopyProgramTo(m_root / "alone");
    // A copy alone in its folder has no velmaro-wizard beside it. It exits 2 and names the path it
    // tried.
    EXPECT_EQ(RunProgram(alone, "", noDisplay), 2);
    EXPECT_NE(m_stderr.find((m_root / "alone" / "velmaro-wizard").string()), std::string::npos) << m_stderr;
    EXPECT_EQ(m_stdout, "");
}

// The built program on its bundled sheets and sample designs: laying out and exporting need the
// fonts but no display.
TEST_F(ProgramCopyTest, LayoutAndExportOfTheBundledSamples)
{
    const fs::path exe = VELMARO_EXE;
    // The bundled sample designs are expected in a data folder beside the built executable.
    const fs::path samples = exe.parent_path() / "data";
    const std::string nameTags = "'" + (samples / "名札サンプル.zvd").string() + "'";

    ASSERT_EQ(RunProgram(exe, "--info --layout " + nameTags), 0) << m_stderr;
    EXPECT_NE(m_stdout.find("\"lines\":[\"山田 太郎\",\"1年2組\"]"), std::string::npos) << m_stdout.substr(0, 400);
    EXPECT_NE(m_stdout.find("\"bOverflow\":0"), std::string::npos);
    ASSERT_EQ(RunProgram(exe, "--info " + nameTags), 0) << m_stderr;
    // Without --layout the lines array is present but empty.
    EXPECT_NE(m_stdout.find("\"lines\":[]"), std::string::npos);  // without --layout nothing is laid out

    const fs::path png = m_root / "sheet.png";
    const fs::path pdf = m_root / "sheet.pdf";
    ASSERT_EQ(RunProgram(exe, "--export '" + png.string() + "' " + nameTags), 0) << m_stderr;
    // Bytes 1 to 3 of a PNG signature are the letters PNG, and a PDF begins with %PDF-.
    EXPECT_EQ(ReadText(png).substr(1, 3), "PNG");
    ASSERT_EQ(RunProgram(exe, "--export '" + pdf.string() + "' " + nameTags + " --offset 100,-50"), 0) << m_stderr;
    EXPECT_EQ(ReadText(pdf).substr(0, 5), "%PDF-");

    // A non-numeric part in --offset is a usage error. An output name with neither a .png nor a
    // .pdf extension is refused with a message that names .pdf.
    EXPECT_EQ(RunProgram(exe, "--export '" + pdf.string() + "' " + nameTags + " --offset 1,x"), 2);
    EXPECT_NE(m_stderr.find("usage:"), std::string::npos);
    EXPECT_EQ(RunProgram(exe, "--export '" + (m_root / "sheet.txt").string() + "' " + nameTags), 2);
    EXPECT_NE(m_stderr.find(".pdf"), std::string::npos);
}

// The fonts of an export: fontconfig names them in the locale's language ("IPAゴシック" in
// Japanese), and still the same fonts draw the same pixels in every locale.
class ExportFontsTest : public ProgramCopyTest {
protected:
    void SetUp() override
    {
        ProgramCopyTest::SetUp();
        fs::create_directories(m_root);
    }

    std::string NameTags() const
    {
        return "'" + (fs::path(VELMARO_EXE).parent_path() / "data" / "名札サンプル.zvd").string() + "'";
    }

    // The names of the fonts `pdffonts` lists, without their subset tags ("ABCDEF+").
    std::vector<std::string> PdfFonts(const fs::path& pdf)
    {
        // Any pdffonts failure gives an empty list, which the caller's search then fails on.
        const fs::path list = m_root / "fonts.txt";
        std::vector<std::string> fonts;
        if (std::system(("pdffonts '" + pdf.string() + "' >'" + list.string() + "'").c_str()) != 0)
            return fonts;
        std::istringstream lines(ReadText(list));
        std::string line;
        // The first two lines of pdffonts output are the column titles and a dashed rule.
        for (int skipped = 0; skipped < 2 && std::getline(lines, line); ++skipped) {
        }
        while (std::getline(lines, line)) {
            const std::string name = line.substr(0, line.find(' '));
            // A subset tag is six letters and a plus sign, so seven characters are cut when the
            // seventh is '+'.
            fonts.push_back(name.size() > 7 && name[6] == '+' ? name.substr(7) : name);
        }
        return fonts;
    }

    // A fontconfig setup that knows only the fonts in `folders`.
    std::string FontconfigWith(const std::vector<std::string>& folders)
    {
        // The config lists only the given folders, so an empty list leaves fontconfig with no
        // fonts at all.
        std::string config = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
        for (const std::string& folder : folders)
            config += "  <dir>" + folder + "</dir>\n";
        // The cache goes under the test root, so the system font cache is neither read nor written
        // for these folders.
        config += "  <cachedir>" + (m_root / "fontcache").string() + "</cachedir>\n</fontconfig>\n";
        // Naming the file by folder count keeps the configs of the two cases apart.
        const fs::path file = m_root / ("fonts-" + std::to_string(folders.size()) + ".conf");
        WriteBytes(file, config);
        return "FONTCONFIG_FILE='" + file.string() + "'";
    }
};

// grep -qix matches a whole line, ignoring case, and prints nothing. Exit status 0 means the
// locale was listed.
bool JapaneseLocaleInstalled() { return std::system("locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'") == 0; }

TEST_F(ExportFontsTest, JapaneseAndCLocalesExportTheSameFontsAndPixels)
{
    if (!JapaneseLocaleInstalled())
        GTEST_SKIP() << "the ja_JP.UTF-8 locale is not generated (tools/setup does it)";
    struct Result {
        std::vector<std::string> fonts;
        QImage image;
    };
    std::vector<Result> results;
    for (const std::string locale : {"C.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        // LANGUAGE is cleared so that only LANG and LC_ALL choose the locale.
        const std::string environment = "LANG=" + locale + " LC_ALL=" + locale + " LANGUAGE=";
        const fs::path pdf = m_root / (locale + ".pdf");
        const fs::path png = m_root / (locale + ".png");
        ASSERT_EQ(RunProgram(VELMARO_EXE, "--export '" + pdf.string() + "' " + NameTags(), environment), 0) << m_stderr;
        // No "not found" message may appear: the expected fonts must be found under both locales.
        EXPECT_EQ(m_stderr.find("見つかりません"), std::string::npos) << m_stderr;
        ASSERT_EQ(RunProgram(VELMARO_EXE, "--export '" + png.string() + "' " + NameTags(), environment), 0) << m_stderr;
        results.push_back({PdfFonts(pdf), QImage(QString::fromStdString(png.string()))});
        EXPECT_NE(std::find(results.back().fonts.begin(), results.back().fonts.end(), "IPAGothic"),
                  results.back().fonts.end());
        ASSERT_FALSE(results.back().image.isNull());
    }
    EXPECT_EQ(results[0].fonts, results[1].fonts);
    // QImage equality compares every pixel, so the two locales must render identically.
    EXPECT_TRUE(results[0].image == results[1].image) << "the two locales draw different pixels";
}

// Without the font of a typeface the export says which font and which package, and writes nothing
// when the text could not be drawn at all; with a stand-in it says what draws instead.
TEST_F(ExportFontsTest, MissingFontsAreNamedWithTheirPackages)
{
    struct Case {
        const char* name;
        std::vector<std::string> fontFolders;
        int status;
        std::vector<std::string> told;
    };
    const std::string noto = "/usr/share/fonts/opentype/noto";
    const std::string liberation = "/usr/share/fonts/truetype/liberation2";
    const Case cases[] = {
        {"no fonts at all",
         {},
         2,
         {"「IPAGothic」", "fonts-ipafont-gothic", "fonts-liberation2", "表示も印刷もできません"}},
        {"Noto CJK in place of IPA",
         {noto, liberation},
         0,
         {"書体「ＭＳ ゴシック」のフォント「IPAGothic」が見つかりません。", "fonts-ipafont-gothic",
          "「Noto Sans CJK JP」で代わりに"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case whose first font folder is missing on this machine is skipped. The case with no
        // folders always runs.
        if (!c.fontFolders.empty() && !fs::exists(c.fontFolders.front()))
            continue;
        const std::string environment = FontconfigWith(c.fontFolders);
        const fs::path pdf = m_root / "sheet.pdf";
        // The old PDF is removed so that the existence check reflects this run only.
        fs::remove(pdf);
        EXPECT_EQ(RunProgram(VELMARO_EXE, "--export '" + pdf.string() + "' " + NameTags(), environment), c.status);
        for (const std::string& text : c.told)
            EXPECT_NE(m_stderr.find(text), std::string::npos) << text << " not in:\n" << m_stderr;
        EXPECT_EQ(fs::exists(pdf), c.status == 0);
        // Layout needs the same fonts, so --info --layout must end with the export's status and
        // print nothing when it fails.
        EXPECT_EQ(RunProgram(VELMARO_EXE, "--info --layout " + NameTags(), environment), c.status);
        EXPECT_EQ(m_stdout.empty(), c.status != 0);
    }
}

// The bundled 8-sticker sheet cut to its first six stickers (three rows of two): the header line
// with its columns and rows, then four blocks of eight rectangles, the first right after the header.
std::string SixStickerFormat(const fs::path& bundled)
{
    std::istringstream in(ReadText(bundled));
    std::string out;
    int line = 0;
    int block = 0;
    int inBlock = 0;
    for (std::string text; std::getline(in, text); ++line) {
        // The second line is the header. Changing its columns and rows from 2 by 4 to 2 by 3
        // matches the six rectangles kept in each block.
        if (line == 1)
            text.replace(text.find("\t2\t4\t"), 5, "\t2\t3\t");
        if (line >= 2 && block < 4) {
            // Blank lines separate the blocks. A line holding only CR is blank in a file with CR
            // LF line ends, since getline leaves the CR on the line.
            if (text == "\r" || text.empty()) {
                ++block;
                inBlock = 0;
            } else if (inBlock++ >= 6) {
                continue;  // the stickers of the fourth row
            }
        }
        // Each kept line gets its newline back, and a kept CR stays in place, so CR LF line ends
        // survive.
        out += text + "\n";
    }
    return out;
}

// The real program filling a design from lists and series on a sheet of six stickers.
class FillCommandTest : public ProgramCopyTest {
protected:
    void SetUp() override
    {
        ProgramCopyTest::SetUp();
        // The cut format replaces the bundled one in the test's program folder, and the executable
        // is copied there to read it.
        const fs::path bundled = fs::path(VELMARO_EXE).parent_path() / "印刷情報" / "M100AA00" / "format.tsd";
        WriteBytes(m_program / "印刷情報" / "M100AA00" / "format.tsd", SixStickerFormat(bundled));
        m_exe = CopyProgramTo(m_program);
        EXPECT_TRUE(LoadFormats(m_program, m_catalog));
        UseFormat(m_saved, *FindFormat(m_catalog.sheets, "M100AA00"));
        // Six pieces confirm the shortened format was the one loaded.
        ASSERT_EQ(m_saved.orvanel.m_pieces.size(), 6u);
        m_saved.settings[kSettingLayoutMode] = 187;
        m_design = m_root / "designs" / "six.zvd";
        fs::create_directories(m_design.parent_path());
        ASSERT_EQ(SaveDesignFile(m_design, m_saved, kKindOrvanel), std::nullopt);
    }

    int Export(const fs::path& out, const std::string& options, const std::string& input = "")
    {
        const fs::path list = m_root / "input.txt";
        // The input file is written and redirected every time, even when empty, so the program
        // never waits on the terminal for standard input.
        WriteBytes(list, input);
        return RunProgram(m_exe, "--export '" + out.string() + "' '" + m_design.string() + "' " + options + " <'"
                                     + list.string() + "'");
    }

    // The text of each page of a PDF, as pdftotext lays it out.
    std::vector<std::string> PdfPages(const fs::path& pdf)
    {
        std::vector<std::string> pages;
        const fs::path text = m_root / "pages.txt";
        // pdftotext ends every page with a form feed, so splitting on form feeds gives one entry
        // per page. Text after the last form feed is dropped.
        const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
        if (std::system(command.c_str()) != 0)
            return pages;
        std::string all = ReadText(text);
        for (std::size_t start = 0, end; (end = all.find('\f', start)) != std::string::npos; start = end + 1)
            pages.push_back(all.substr(start, end - start));
        return pages;
    }

    // Each page holds its entries of `texts`, six a page, in their order.
    void ExpectPages(const std::vector<std::string>& pages, const std::vector<std::string>& texts, int skipped = 0)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Entry i lands on sticker i + skipped, six to a page. With skipped 4, entry 2 goes to
            // (2 + 4) / 6, the second page, as its first sticker.
            const std::size_t page = (i + static_cast<std::size_t>(skipped)) / 6;
            ASSERT_LT(page, pages.size()) << texts[i];
            const std::size_t at = pages[page].find(texts[i]);
            EXPECT_NE(at, std::string::npos) << texts[i] << " not on page " << page + 1 << ":\n" << pages[page];
            // Order is checked only against the entry before on the same page, so the first entry
            // of each page is not compared.
            if (i > 0 && (i + static_cast<std::size_t>(skipped)) % 6 != 0) {
                EXPECT_LT(pages[page].find(texts[i - 1]), at) << texts[i] << " before " << texts[i - 1];
            }
        }
    }

    fs::path m_exe;
    fs::path m_design;
};

TEST_F(FillCommandTest, NinetyFiveEntriesFromStandardInputGiveSixteenPagesInOrder)
{
    std::vector<std::string> names;
    std::string list;
    // The zero padding below 10 keeps a name like 生徒1号 from matching inside a longer one. The CR
    // LF line ends must be accepted.
    for (int i = 1; i <= 95; ++i) {
        names.push_back("生徒" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "号");
        list += names.back() + "\r\n";
    }
    const fs::path pdf = m_root / "class.pdf";
    ASSERT_EQ(Export(pdf, "--fill -", list), 0) << m_stderr;
    const std::vector<std::string> pages = PdfPages(pdf);
    // 95 entries at six a page fill 15 pages with 90 and leave 5 for a sixteenth.
    ASSERT_EQ(pages.size(), 16u);
    ExpectPages(pages, names);
    // No message mentions standard input, so no line was reported.
    EXPECT_EQ(m_stderr.find("標準入力"), std::string::npos) << m_stderr;
    // The design file itself is left as it was: one sheet, no companion.
    EXPECT_FALSE(fs::exists(m_design.string() + "s"));
}

TEST_F(FillCommandTest, SeriesFromAStickerOnAndPicturesNumberedPerSheet)
{
    const fs::path pdf = m_root / "numbers.pdf";
    // The series reads as prefix No., start 1, step 1, count 12, three digits, giving No.001 to
    // No.012.
    ASSERT_EQ(Export(pdf, "--series No.,1,1,12,3 --from 5"), 0) << m_stderr;
    std::vector<std::string> texts;
    for (int i = 1; i <= 12; ++i)
        texts.push_back(std::string("No.0") + (i < 10 ? "0" : "") + std::to_string(i));
    const std::vector<std::string> pages = PdfPages(pdf);
    // Starting at sticker 5, the first page holds 2 numbers, the second 6 and the third 4, which
    // makes three pages.
    ASSERT_EQ(pages.size(), 3u);
    ExpectPages(pages, texts, 4);

    const fs::path png = m_root / "numbers.png";
    // An empty prefix, start -3, step 1, count 8, no padding and suffix 番 give eight entries. On
    // six stickers that is two sheets, written as numbered files beside the requested name, with
    // the plain name never written.
    ASSERT_EQ(Export(png, "--series ,-3,1,8,0,番"), 0) << m_stderr;
    EXPECT_EQ(ReadText(m_root / "numbers-1.png").substr(1, 3), "PNG");
    EXPECT_EQ(ReadText(m_root / "numbers-2.png").substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(png));
    EXPECT_FALSE(fs::exists(m_root / "numbers-3.png"));
}

TEST_F(FillCommandTest, ColumnsUnusableCharactersAndOverflowAreReportedWithTheirLines)
{
    std::string tall = "\"";
    for (int i = 0; i < 80; ++i)
        tall += "行\n";
    tall += "\"";
    const std::string csv = "番号,氏名\n1,山田\n2," + tall + "\n3,\"Emoji 😀\"\n4,佐藤\n";
    const fs::path pdf = m_root / "table.pdf";
    ASSERT_EQ(Export(pdf, "--fill - --column 氏名", csv), 0) << m_stderr;
    EXPECT_NE(m_stderr.find("標準入力:3: 文字がシールに収まりません（1枚目の2番のシール）"), std::string::npos) << m_stderr;
    EXPECT_NE(m_stderr.find("標準入力:84: シールに使えない文字を「？」にしました: 😀"), std::string::npos) << m_stderr;
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("佐藤"), std::string::npos);

    // A Shift_JIS list with a UTF-8 line is still read as Shift_JIS, and the line is named.
    const std::string mixed = "\x8E\x52\x93\x63\n田中\n\x8D\xB2\x93\xA1\n";
    ASSERT_EQ(Export(pdf, "--fill -", mixed), 0) << m_stderr;
    EXPECT_NE(m_stderr.find("標準入力:2: リストをシフトJISとして読みましたが、この行はUTF-8のようです（文字化けします）: 田中"),
              std::string::npos)
        << m_stderr;
    EXPECT_EQ(m_stderr.find("標準入力:1:"), std::string::npos) << m_stderr;
}

// Without a .csv or .tsv name or a column a list is lines: a comma neither cuts an entry nor makes
// the first line a header.
TEST_F(FillCommandTest, CommasInAPlainListStayInItsEntries)
{
    const std::string names = "Abe,Ken\nIto,Mai\n";
    const fs::path list = m_root / "names.list";
    WriteBytes(list, names);
    const fs::path pdf = m_root / "names.pdf";
    // The same list is read from standard input and from a file whose name is neither .csv nor
    // .tsv. Each time the entries keep their commas.
    for (const std::string& options : {std::string("--fill -"), "--fill '" + list.string() + "'"}) {
        SCOPED_TRACE(options);
        ASSERT_EQ(Export(pdf, options, names), 0) << m_stderr;
        const std::vector<std::string> pages = PdfPages(pdf);
        ASSERT_EQ(pages.size(), 1u);
        ExpectPages(pages, {"Abe,Ken", "Ito,Mai"});
    }
}

// `count` lines "x".
std::string Lines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "x\n";
    return lines;
}

TEST_F(FillCommandTest, UnreadableInputEndsWithStatusTwoAndTheLine)
{
    const fs::path pdf = m_root / "bad.pdf";
    const struct {
        const char* name;
        std::string options;
        std::string input;
        std::string told;
    } cases[] = {
        {"bytes no encoding reads", "--fill -", "ok\nok\n\x82\n", "標準入力:3: "},
        {"a quote never closed", "--fill - --column 2", "a,b\n1,\"open\n2,3\n", "標準入力:2: "},
        {"no such column", "--fill - --column 住所", "a,b\n1,2\n", "標準入力:1: 「住所」という列はありません"},
        {"a missing list file", "--fill '" + (m_root / "none.txt").string() + "'", "", "none.txt: "},
        {"a malformed series", "--series No.,1,1", "", "--series: "},
        {"a series prefix cut inside a character", "--series \"$(printf 'No\\343'),1,1,3,0\"", "",
         "--series: 接頭辞"},
        {"a sticker beyond the sheet", "--series No.,1,1,3,0 --from 7", "", "--from: "},
        {"more sheets than a design holds", "--series No.,1,1,60000,0", "", "--series: シートが9999枚を超えます（この用紙では59994件まで）"},
        {"a list for more sheets than a design holds", "--fill -", Lines(59995), "--fill: シートが9999枚を超えます"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Export(pdf, c.options, c.input), 2);
        EXPECT_NE(m_stderr.find(c.told), std::string::npos) << m_stderr;
        EXPECT_FALSE(fs::exists(pdf));
    }
    // Standard input has a named list's limit: an endless one is cut off there.
    EXPECT_EQ(RunProgram(m_exe, "--export '" + pdf.string() + "' '" + m_design.string() + "' --fill - </dev/zero"), 2);
    EXPECT_NE(m_stderr.find("標準入力: リストが大きすぎます（256 MiBまで）"), std::string::npos) << m_stderr;
    EXPECT_FALSE(fs::exists(pdf));
    // Each option set pairs options wrongly: --column without --fill, --from with neither a fill
    // nor a series, a list together with a series, and --fill twice.
    for (const std::string options : {"--column 1", "--from 2", "--fill - --series a,1,1,1,1", "--fill - --fill -"}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(Export(pdf, options), 2);
        EXPECT_NE(m_stderr.find("usage:"), std::string::npos);
    }
}

// A saved design of three sheets exports all three, each on its page, without any fill.
TEST_F(FillCommandTest, EverySheetOfASavedDesignIsExported)
{
    for (const char* text : {"ONE", "TWO", "THREE"}) {
        if (std::string(text) != "ONE") {
            // AddSheet appends a sheet and ShowSheet makes the new last one current, so the text
            // below goes to that sheet's sixth sticker.
            AddSheet(m_saved, kKindOrvanel);
            ShowSheet(m_saved, kKindOrvanel, SheetCount(m_saved, kKindOrvanel) - 1);
        }
        m_saved.orvanel.m_pieces[5].m_strText = text;
    }
    ASSERT_EQ(SaveDesignFile(m_design, m_saved, kKindOrvanel), std::nullopt);
    const fs::path pdf = m_root / "three.pdf";
    ASSERT_EQ(Export(pdf, ""), 0) << m_stderr;
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("ONE"), std::string::npos);
    EXPECT_NE(pages[1].find("TWO"), std::string::npos);
    EXPECT_NE(pages[2].find("THREE"), std::string::npos);
    // The last page shows only its own text at that sticker.
    EXPECT_EQ(pages[2].find("TWO"), std::string::npos);
}

}  // namespace

namespace {

// A label-template database of one round-label sheet on A4, in a data folder of the test's.
class LabelSheetCommandTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // The templates go where a data folder's libglabels-3.0/templates would be. XDG_DATA_DIRS
        // below points at the share folder holding it.
        const fs::path templates = m_root / "share" / "libglabels-3.0" / "templates";
        WriteBytes(templates / "paper-sizes.xml",
                   R"(<Glabels-paper-sizes><Paper-size id="A4" name="A4" width="210mm" height="297mm"/></Glabels-paper-sizes>)");
        WriteBytes(templates / "test-templates.xml", R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Test" part="R40" size="A4" _description="Round labels">
    <Label-round id="0" radius="20mm" waste="0mm">
      <Layout nx="4" ny="6" x0="12.5mm" y0="20.3mm" dx="47.1mm" dy="45.2mm"/>
    </Label-round>
  </Template>
</Glabels-templates>
)");
        const char* dataDirs = std::getenv("XDG_DATA_DIRS");
        m_dataDirs = dataDirs ? dataDirs : "";
        // setenv changes this process's environment, which the in-process Run reads. The prior
        // value is kept for TearDown.
        setenv("XDG_DATA_DIRS", (m_root / "share").c_str(), 1);
    }
    void TearDown() override
    {
        setenv("XDG_DATA_DIRS", m_dataDirs.c_str(), 1);
        HeadlessTest::TearDown();
    }

    static std::string PdfInfo(const fs::path& pdf)
    {
        const fs::path info = pdf.string() + ".txt";
        // The exit status is ignored. A failure leaves pdfinfo's error text in the file, and the
        // callers' searches then fail.
        std::system(("pdfinfo '" + pdf.string() + "' >'" + info.string() + "' 2>&1").c_str());
        return ReadText(info);
    }

    std::string m_dataDirs;
};

TEST_F(LabelSheetCommandTest, CatalogListsTheLabelSheetAfterTheBundledOnes)
{
    ASSERT_EQ(Run({"--catalog"}, m_program), 0) << m_err.str();
    std::istringstream lines(m_out.str());
    std::vector<std::string> entries;
    for (std::string line; std::getline(lines, line);)
        entries.push_back(line);
    // The two sheets of SetUp come first, and the label sheet is appended third.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2],
              R"({"strCode":"TestR40","strFindCode":"R40","strPieceSize":"直径40mm","brand":"Test","part":"R40",)"
              R"("description":"Round labels","paper":"A4","paperSize":[21000,29700],"shape":"round",)"
              R"("labelSize":[4000,4000],"count":24})");
}

TEST_F(LabelSheetCommandTest, ExportMakesANewDesignOnTheNamedSheetOnItsPaper)
{
    const fs::path pdf = m_root / "labels.pdf";
    ASSERT_EQ(Run({"--export", pdf.string(), "--sheet", "test r40", "--series", "No.,1,1,30,2"}, m_program), 0)
        << m_err.str();
    const std::string info = PdfInfo(pdf);
    // Thirty numbers at 24 labels a sheet need two sheets.
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;  // 30 numbers, 24 labels a sheet
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // A sheet is found by its code or by its part alone. The earlier "test r40" also shows that
    // case and the space between brand and part do not matter.
    for (const std::string name : {"TestR40", "R40"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run({"--export", pdf.string(), "--sheet", name}, m_program), 0) << m_err.str();
    }
    // A prefix of a code matches nothing, and --sheet without a name fails.
    EXPECT_EQ(Run({"--export", pdf.string(), "--sheet", "Test R4"}, m_program), kExitFailure);
    EXPECT_EQ(m_err.str(), "シート「Test R4」が見つかりませんでした。\n");
    EXPECT_EQ(Run({"--export", pdf.string(), "--sheet"}, m_program), kExitFailure);
}

// The label database is read only for a design that is not on one of the maker's sheets; a design
// on a label sheet still finds its template there, and says nothing of a missing one.
TEST_F(LabelSheetCommandTest, ADesignOnALabelSheetOpensWithItsTemplate)
{
    ASSERT_TRUE(LoadFormats(m_program, m_catalog));
    std::ostringstream readErrors;
    // The catalog is built the way the test expects the program to build it: the maker's sheets,
    // then the label sheets appended. Read errors go to a stream the test never checks.
    AppendLabelSheets(LoadLabelDatabase(readErrors).sheets, m_catalog.sheets);
    ASSERT_NE(FindFormat(m_catalog.sheets, "TestR40"), m_catalog.sheets.end());
    UseFormat(m_saved, *FindFormat(m_catalog.sheets, "TestR40"));
    m_saved.orvanel.m_pieces[0].m_strText = "R40";
    const fs::path design = m_root / "designs" / "round.zvd";
    fs::create_directories(design.parent_path());
    ASSERT_EQ(SaveDesignFile(design, m_saved, kKindOrvanel), std::nullopt);
    m_saved = Design{};

    ASSERT_EQ(Run({"--info", design.string()}, m_program), 0) << m_err.str();
    // Opening and exporting a design on a label sheet must say nothing on standard error.
    EXPECT_EQ(m_err.str(), "");
    const fs::path pdf = m_root / "round.pdf";
    ASSERT_EQ(Run({"--export", pdf.string(), design.string()}, m_program), 0) << m_err.str();
    EXPECT_EQ(m_err.str(), "");
    EXPECT_NE(PdfInfo(pdf).find("(A4)"), std::string::npos);
}

}  // namespace
