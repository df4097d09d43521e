// The sheet selection page: its rows, the sheet picture, keyboard moves and catalog reloads.
#include "wizard_fixture.h"

#include "controls/layout_font_static.h"
#include "controls/quick_list.h"
#include "pages/start_page.h"
#include "res/resource_ids.h"
#include "update/update_check.h"

#include <QTest>


namespace {

// Each test starts from a fresh wizard that has left its start page for a new design, so the
// selection page is showing with no sheet chosen; the first checks of
// EachFormatKindShowsItsPicture rely on that.
class SelectionPage : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        StartWizard();
        NewDesign();
    }
    CLayoutFontStatic* Picture() const { return Selection()->ControlAs<CLayoutFontStatic>(kIdcSheetPicture); }
    // Both hints must be visible for this to be true; the tests read false as meaning that no
    // sheet is being shown.
    bool HintsVisible() const
    {
        return Selection()->Control(kIdcPickArrow)->isVisible() && Selection()->Control(kIdcCheckCaption)->isVisible();
    }
};

TEST_F(SelectionPage, ListsEveryCatalogEntryWithItsCodeAndSizeInBold)
{
    CQuickList* list = Selection()->List();
    // With no search text there is one row for each catalog entry.
    ASSERT_EQ(list->ItemCount(), static_cast<int>(Wizard()->m_catalog.sheets.size()));
    // RowOf gives a row's index in the list, and -1 once the code is no longer listed.
    const int orvanel = RowOf("M100AA00"), zolvi = RowOf("M011AA00");
    const QuickListCell code = list->RequestCell(orvanel, 0);
    EXPECT_EQ(code.text, QStringLiteral("OV-N08"));
    EXPECT_TRUE(code.bold);
    // The code cell's image depends on the kind of entry: 4 for this Orvanel entry and 0 for the
    // Zolvi one. The size column has no image, shown as -1.
    EXPECT_EQ(code.image, 4);
    EXPECT_EQ(list->RequestCell(zolvi, 0).image, 0);
    const QuickListCell size = list->RequestCell(orvanel, 1);
    EXPECT_EQ(size.text, QStringLiteral("43×30mm"));
    EXPECT_EQ(size.image, -1);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("ソフトお探しコード"));
}

// A code to click, and the size of the background expected to load for it.
struct PictureCase {
    const char* code;
    QSize pictureSize;  // the background as loaded, in its own pixels
};

TEST_F(SelectionPage, EachFormatKindShowsItsPicture)
{
    // Together the five codes cover format kinds 1 to 5. Kinds that share a background expect the
    // same size, so a kind mapped to the wrong background fails on its size.
    const PictureCase cases[] = {
        {"M100AA00", QSize(591, 874)},  // format kind 1: the sheet's whiteseal.bmp
        {"L100AA00", QSize(592, 875)},  // kind 3: the large white paper
        {"M000AA00", QSize(592, 875)},  // kind 4: the large white paper
        {"M011AA00", QSize(527, 751)},  // kind 5: the small white paper
        {"M000AB00", QSize(591, 874)},  // kind 2: the sheet's whiteseal.bmp
    };
    EXPECT_FALSE(Picture()->HasPicture());
    EXPECT_FALSE(HintsVisible());
    // Each click replaces the picture without clearing it first, so the loop also tests switching
    // from one sheet to another.
    for (const PictureCase& c : cases) {
        ClickSheet(c.code);
        EXPECT_EQ(Picture()->PictureSize(), c.pictureSize) << c.code;
        EXPECT_TRUE(HintsVisible()) << c.code;
    }
}

enum class Ink { Outline, Sticker, Paper };

// What a pixel of the selection picture shows: a drawn outline, the picture's pale blue sticker or
// its paper.
Ink InkAt(const QImage& image, int x, int y)
{
    // Worked examples: (100,100,100) has gray 100 and is Outline. (200,200,220) has gray 203 and
    // blue minus red 20, so it is Sticker. (240,240,240) has a difference of 0, so it is Paper.
    const QColor pixel(image.pixel(x, y));
    if (qGray(pixel.rgb()) < 170)
        return Ink::Outline;
    return pixel.blue() - pixel.red() > 12 ? Ink::Sticker : Ink::Paper;
}

// Places on the rows of `image` where the picture's sticker meets its paper with no outline
// within a pixel of the edge: an outline that misses its sticker by more than one pixel.
int UncoveredStickerEdges(const QImage& image)
{
    int uncovered = 0;
    // Border rows and columns are skipped. Each pixel is compared with the one two to its right,
    // and a sticker/paper change counts unless one of the three pixels is outline. For example,
    // the row Paper, Sticker, Sticker counts once, while Paper, Outline, Sticker does not count.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x + 2 < image.width() - 1; ++x) {
            const Ink a = InkAt(image, x, y), b = InkAt(image, x + 2, y);
            if (a != Ink::Outline && b != Ink::Outline && a != b && InkAt(image, x + 1, y) != Ink::Outline)
                ++uncovered;
        }
    return uncovered;
}

TEST_F(SelectionPage, TheOutlinesLieOnThePicturesStickers)
{
    for (const char* code : {"M102AA00", "M101AA00", "M100AA00"}) {  // OV-N40, OV-N24, OV-N08
        SCOPED_TRACE(code);
        ClickSheet(code);
        // grab() renders the widget as shown, with the outlines drawn over the background, so the
        // check covers what the user sees.
        const QImage shown = Picture()->grab().toImage();
        EXPECT_EQ(UncoveredStickerEdges(shown), 0);
    }
}

TEST_F(SelectionPage, ComingBackClearsTheChoiceButKeepsTheRecord)
{
    ClickSheet("M100AA00");
    PressNext();
    PressBack();
    EXPECT_FALSE(Picture()->HasPicture());
    EXPECT_FALSE(HintsVisible());
    EXPECT_EQ(Selection()->List()->SelectedRow(), -1);
    EXPECT_TRUE(TheDesign().code.empty());
    // The choice is cleared, but the Orvanel record still holds the code of the sheet chosen
    // before.
    EXPECT_EQ(TheDesign().orvanel.m_strCode, "M100AA00");
}

TEST_F(SelectionPage, ArrowKeysChooseTheSheetAsAClickDoes)
{
    CQuickList* list = Selection()->List();
    list->setFocus();
    const int first = RowOf("M100AA00");
    ClickSheet("M100AA00");
    TheDesign().settings[kSettingTextColour] = 107;
    const int last = static_cast<int>(Selection()->Rows().size()) - 1;
    // The neighbour below is the target, or the one above when the chosen row is the last, so the
    // key press always lands on another row.
    const int target = first == last ? first - 1 : first + 1;
    QTest::keyClick(list, first == last ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(list->SelectedRow(), target);
    const SheetListItem& row = Selection()->Rows()[target];
    EXPECT_EQ(TheDesign().code, row.m_strCode);
    EXPECT_EQ(Selection()->LastShownRow(), target);
    EXPECT_EQ(Wizard()->m_nKind, IsOrvanelRow(row) ? kKindOrvanel : kKindZolvi);
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(HintsVisible());
    // The value set before the key press does not survive it, which shows that the design was
    // replaced rather than carried over.
    EXPECT_EQ(TheDesign().settings[kSettingTextColour], 102) << "a new sheet starts a new design";
}

TEST_F(SelectionPage, ARowLastSeenSelectedUpdatesNothingWhenSelectedAgainWithoutAClick)
{
    ClickSheet("M100AA00");
    PressNext();
    PressBack();
    // Selecting a row from code rather than by a click, on the row last shown, leaves the design
    // and the picture untouched.
    Selection()->List()->SelectRow(RowOf("M100AA00"));
    EXPECT_TRUE(TheDesign().code.empty());
    EXPECT_FALSE(Picture()->HasPicture());
}

TEST_F(SelectionPage, AReloadWhileHiddenRebuildsTheListWhenShownAgain)
{
    // Copying an existing entry under a new code makes the catalog one entry longer once it is
    // read again.
    const std::filesystem::path extra = m_folder.path() / "印刷情報" / "M900AA00";
    PressBack();
    ASSERT_EQ(ActiveId(), kIddStart);
    const int before = Selection()->List()->ItemCount();
    std::filesystem::copy(m_folder.path() / "印刷情報" / "M100AA00", extra);

    // The page is hidden at this point, so the fetched result only marks the list stale and its
    // rows stay as they were.
    StartPage()->onUpdateResult(kUpdateFetched);
    EXPECT_TRUE(Selection()->ListIsStale());
    EXPECT_EQ(Selection()->List()->ItemCount(), before) << "rows are rebuilt only when the page is shown";

    NewDesign();
    EXPECT_EQ(Selection()->List()->ItemCount(), before + 1);
    EXPECT_FALSE(Selection()->ListIsStale());
}

TEST_F(SelectionPage, NoUpdateOnlyStopsTheCheck)
{
    PressBack();
    // With no update fetched, the list stays current and the check timer is stopped.
    StartPage()->onUpdateResult(kNoUpdate);
    EXPECT_FALSE(Selection()->ListIsStale());
    EXPECT_FALSE(StartPage()->CheckTimerActive());
}

TEST_F(SelectionPage, ARowWhoseEntryLeftTheCatalogIsIgnoredAndTheListRebuilt)
{
    const int row = RowOf("M100AA00");
    // The entry is erased behind the list, so the row still shows it when clicked. The click then
    // chooses nothing, leaves Next disabled and rebuilds the rows without the code.
    Wizard()->m_catalog.sheets.erase(Wizard()->m_catalog.sheets.begin() + row);
    ClickSheet("M100AA00");
    EXPECT_EQ(Wizard()->m_nKind, kKindNone);
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(RowOf("M100AA00"), -1);
}

}  // namespace
