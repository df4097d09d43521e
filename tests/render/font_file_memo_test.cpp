// Fontconfig's answers remembered between commands: trusted only while everything they depend on
// is as it was, and never at the cost of a wrong font.
#include "platform/cp932.h"
#include "platform/file_bytes.h"
#include "render/font_file_memo.h"
#include "render/font_pool.h"
#include "render/pool_font.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

const FontQuery kGothic{"IPAGothic", 400, 100};
const FontQuery kMissing{"No Such Family", 700, 75};

class FontFileMemoTest : public ::testing::Test {
protected:
    // Each test starts from an empty folder and leaves none behind. The folder name carries the
    // process id, so test processes running at once never share a memo file.
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder =
        std::filesystem::path(::testing::TempDir()) / ("velmaro-font-memo-" + std::to_string(::getpid()));
    // SetUp never makes the "state" folder; in the first test, Save is what creates it before the
    // second memo reads the file back.
    std::filesystem::path m_memo = m_folder / "state" / "font-files";
    std::filesystem::path m_input = m_folder / "fonts.conf";
};

// The stream truncates any existing file but creates no folders, which is why the malformed-memo
// test makes the memo's parent folder first.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST_F(FontFileMemoTest, AnswersComeBackWhileTheirInputsStayAsTheyWere)
{
    Write(m_input, "<fontconfig/>");
    // The second constructor argument is the environment the answers are tied to; the same text
    // must be given again for them to be found.
    FontFileMemo first(m_memo, "HOME=/home/a");
    EXPECT_FALSE(first.Find(kGothic));
    first.Remember(kGothic, FontFileName{"/fonts/ipag.ttf", 2});
    first.Remember(kMissing, std::nullopt);
    // The inputs list names one file that does not exist yet; its absence is recorded along with
    // the present file's state.
    first.Save({m_input, m_folder / "not-yet"});
    EXPECT_FALSE(first.Learnt());

    const FontFileMemo again(m_memo, "HOME=/home/a");
    ASSERT_TRUE(again.Find(kGothic));
    ASSERT_TRUE(*again.Find(kGothic));
    EXPECT_EQ((*again.Find(kGothic))->path, "/fonts/ipag.ttf");
    EXPECT_EQ((*again.Find(kGothic))->index, 2u);
    ASSERT_TRUE(again.Find(kMissing));
    // Find has two layers: an empty outer optional means never asked, and a present but empty
    // inner one means the family was looked up and is not installed.
    EXPECT_FALSE(*again.Find(kMissing));  // remembered as not installed
    // This query differs from kGothic only in its second field, so every field of the query is
    // part of the key.
    EXPECT_FALSE(again.Find(FontQuery{"IPAGothic", 700, 100}));
}

TEST_F(FontFileMemoTest, AnyChangeToWhatTheAnswersDependOnForgetsThemAll)
{
    const struct {
        const char* change;
        std::function<void(const std::filesystem::path& input, const std::filesystem::path& absent)> make;
        std::string environment;
    } cases[] = {
        {"nothing", [](auto&, auto&) {}, "HOME=/home/a"},
        {"an input rewritten", [](auto& input, auto&) { Write(input, "<fontconfig><dir>/x</dir></fontconfig>"); },
         "HOME=/home/a"},
        {"an input removed", [](auto& input, auto&) { std::filesystem::remove(input); }, "HOME=/home/a"},
        {"an absent input made", [](auto&, auto& absent) { Write(absent, ""); }, "HOME=/home/a"},
        {"another environment", [](auto&, auto&) {}, "HOME=/home/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The file is rewritten on every pass because the "an input removed" case deletes it.
        Write(m_input, "<fontconfig/>");
        // The "an absent input made" case creates this file, so it is removed again to make it
        // absent when Save records it.
        std::filesystem::remove(m_folder / "absent");
        FontFileMemo memo(m_memo, "HOME=/home/a");
        memo.Remember(kGothic, FontFileName{"/fonts/ipag.ttf", 0});
        memo.Save({m_input, m_folder / "absent"});
        c.make(m_input, m_folder / "absent");
        // Only the "nothing" case keeps the answer; every other change must leave Find empty.
        EXPECT_EQ(FontFileMemo(m_memo, c.environment).Find(kGothic).has_value(), std::string(c.change) == "nothing");
    }
}

TEST_F(FontFileMemoTest, AMemoThatIsNotOneIsIgnored)
{
    std::filesystem::create_directories(m_memo.parent_path());
    // The cases are an empty file, a non-numeric field, a negative index, an unknown record letter
    // and a header with a different number. Each must be dropped quietly rather than give an
    // answer.
    for (const char* text : {"", "velmaro font files 1\nHOME=/home/a\nA\tIPAGothic\tbold\t100\n",
                             "velmaro font files 1\nHOME=/home/a\nA\tIPAGothic\t400\t100\t/f.ttf\t-1\n",
                             "velmaro font files 1\nHOME=/home/a\nQ\n", "velmaro font files 9\nHOME=/home/a\n"}) {
        SCOPED_TRACE(text);
        Write(m_memo, text);
        EXPECT_FALSE(FontFileMemo(m_memo, "HOME=/home/a").Find(kGothic));
    }
}

// A pool that remembers loads the same faces from the memo as from fontconfig, and a remembered
// file that no longer holds the family is asked of fontconfig again.
TEST_F(FontFileMemoTest, APoolLoadsTheSameFacesFromItsMemo)
{
    // The memo file does not exist yet, so this pool asks fontconfig and writes down what it
    // learnt.
    CFontPool learning(FontLoading::kFiles, m_memo);
    learning.CreateFaces(0, 1, true);
    ASSERT_TRUE(std::filesystem::exists(m_memo));
    CFontPool remembering(FontLoading::kFiles, m_memo);
    remembering.CreateFaces(0, 1, true);
    for (const auto& [learnt, remembered] : {std::pair{learning.Japanese(0, true), remembering.Japanese(0, true)},
                                             std::pair{learning.Latin(1, true), remembering.Latin(1, true)}}) {
        ASSERT_NE(learnt, nullptr);
        ASSERT_NE(remembered, nullptr);
        EXPECT_EQ(remembered->File()->path, learnt->File()->path);
        EXPECT_EQ(remembered->SyntheticBold(), learnt->SyntheticBold());
    }

    // The stale memo is built with the real environment so it is not discarded on that ground. It
    // names fonts.conf, which is no font file, as the answer for Liberation Sans. Save is given no
    // inputs, so nothing else can invalidate the entry.
    FontFileMemo stale(m_memo, FontconfigEnvironment());
    stale.Remember(FontQuery{"Liberation Sans", 700, 100}, FontFileName{m_input.string(), 0});
    stale.Save({});
    CFontPool misled(FontLoading::kFiles, m_memo);
    misled.CreateFaces(0, 1, true);
    ASSERT_NE(misled.Latin(1, true), nullptr);
    // The pool must notice the remembered file does not hold the family and end up with the file
    // found by asking fontconfig.
    EXPECT_EQ(misled.Latin(1, true)->File()->path, learning.Latin(1, true)->File()->path);
}

}  // namespace
