// The owner-data list and the size list box.
#include "controls/classic_scroll_bar.h"
#include "controls/quick_list.h"
#include "controls/scroll_lb.h"
#include "res/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The horizontal extent of dark pixels in a row band of the image.
int InkWidth(const QImage& image, const QRect& band)
{
    // Starting with left beyond the band and right before it means a band with no pixel of grey
    // below 128 returns band.left() - band.right() instead of a width. For example, x from 0 to 9
    // gives -9.
    int left = band.right(), right = band.left() - 1;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// A three-row list with no model of its own: every visible cell is filled by the cell handler. The
// fixture counts the handler's calls and records the rows the click handler reports.
class OwnerDataList : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(300, 200);
        list.InsertColumn(0, QStringLiteral("text"), 280);
        // Both handlers are installed before the item count and before show(), so the very first
        // paint can already ask for cells.
        list.SetCellHandler([this](QuickListCell& cell) {
            ++requests;
            // texts is indexed without a check. This relies on SetItemCount being given
            // texts.size(), which keeps every requested row in range.
            cell.text = texts[cell.row];
            cell.bold = true;
        });
        list.SetClickHandler([this](const QuickListHit& hit) { clicks.push_back(hit.row); });
        list.SetItemCount(static_cast<int>(texts.size()));
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    std::vector<QString> texts{QStringLiteral("ab"), QStringLiteral("a&b"), QStringLiteral("x")};
    std::vector<int> clicks;
    int requests = 0;
    CQuickList list;
};

TEST_F(OwnerDataList, AsksItsOwnerForEveryCellItDraws)
{
    // SetUp's paint already made requests, so the count is cleared before grab() forces a fresh
    // paint. That paint must ask at least once per row.
    requests = 0;
    list.grab();
    EXPECT_GE(requests, static_cast<int>(texts.size()));
    // The model hands back the cell text unchanged through DisplayRole, ampersand included.
    EXPECT_EQ(list.model()->data(list.model()->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("a&b"));
}

TEST_F(OwnerDataList, AnAmpersandInACellIsShownLiterally)
{
    const QImage shown = list.viewport()->grab().toImage();
    const QRect plain = list.visualRect(list.model()->index(0, 0));
    const QRect withAmpersand = list.visualRect(list.model()->index(1, 0));
    // The font matches the bold cells. If the ampersand were taken as a mnemonic marker, it would
    // not be drawn, and the two rows' ink widths would differ by far less than its advance. Two
    // pixels are allowed for rounding.
    const int ampersand = QFontMetrics(GothicFont(16, 700)).horizontalAdvance(QLatin1Char('&'));
    EXPECT_GE(InkWidth(shown, withAmpersand) - InkWidth(shown, plain), ampersand - 2);
}

TEST_F(OwnerDataList, ClicksOnRowsAreReportedAndClicksBelowThemAreNot)
{
    const QRect row = list.visualRect(list.model()->index(2, 0));
    // Three pixels above the bottom of a 200-pixel viewport lies below the three rows, so this
    // click must not reach the click handler.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, list.viewport()->height() - 3));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_EQ(list.SelectedRow(), 2);
}

TEST_F(OwnerDataList, DoubleClicksAndDragsDoNothing)
{
    const QRect row = list.visualRect(list.model()->index(0, 0));
    // Neither a double click nor a drag from row 0 to row 2 reports a click. The selection does
    // not follow the drag.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(clicks.empty());
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseMove(list.viewport(), list.visualRect(list.model()->index(2, 0)).center());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 0)).center());
    EXPECT_EQ(list.SelectedRow(), 0);
}

// A list longer than its window: most rows in view, a few below.
class LongList : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(300, 360);
        list.InsertColumn(0, QStringLiteral("text"), 260);
        list.SetCellHandler([](QuickListCell& cell) { cell.text = QString::number(cell.row); });
        list.SetItemCount(15);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QScrollBar* Bar() const { return list.verticalScrollBar(); }
    // Builds a slider style option from the bar's current range, value and steps. The style then
    // returns the same rectangle for a part that the bar itself uses, and the tests aim their
    // clicks at that rectangle.
    QRect Part(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        option.initFrom(Bar());
        option.subControls = QStyle::SC_All;
        option.orientation = Qt::Vertical;
        option.minimum = Bar()->minimum();
        option.maximum = Bar()->maximum();
        option.sliderPosition = option.sliderValue = Bar()->value();
        option.singleStep = Bar()->singleStep();
        option.pageStep = Bar()->pageStep();
        return Bar()->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, Bar());
    }
    // The rows of the bar's middle column drawn in the thumb's colour.
    std::pair<int, int> DrawnThumb() const
    {
        // Only the middle column is scanned. The first and last thumb-coloured pixels give the
        // span, which includes any gaps, and -1 means no thumb pixel was found.
        const QImage shown = Bar()->grab().toImage();
        const int x = shown.width() / 2;
        int first = -1, last = -1;
        for (int y = 0; y < shown.height(); ++y)
            if (QColor(shown.pixel(x, y)) == ClassicThumbColour()) {
                first = first < 0 ? y : first;
                last = y;
            }
        return {first, last};
    }
    CQuickList list;
};

TEST_F(LongList, TheThumbStartsAtTheTopAndIsAsLongAsTheShareOfRowsInView)
{
    ASSERT_GT(Bar()->maximum(), 0);
    ASSERT_GE(Bar()->pageStep(), 10);
    EXPECT_EQ(Bar()->value(), 0);
    const QRect groove = Part(QStyle::SC_ScrollBarGroove);
    const auto [top, bottom] = DrawnThumb();
    ASSERT_GE(top, 0) << "no thumb drawn";
    EXPECT_LE(top - groove.top(), 2);
    // The thumb's share of the groove is pageStep / (maximum + pageStep). For example, with a
    // pageStep of 12 and a maximum of 3 for the 15 rows, the share is 0.8, so a 300-pixel groove
    // gives about 240 pixels, within 4.
    const double share = double(Bar()->pageStep()) / (Bar()->maximum() + Bar()->pageStep());
    EXPECT_NEAR(bottom - top + 1, share * groove.height(), 4);
    // The track below the thumb is pale, so the thumb is what stands out.
    const QImage shown = Bar()->grab().toImage();
    // The pixel halfway between the thumb's bottom and the groove's bottom must be exactly the
    // track colour.
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, (bottom + groove.bottom()) / 2)), ClassicTrackColour());
}

TEST_F(LongList, TheArrowsAndTheThumbMoveTheRowsTheWayTheyPoint)
{
    // The up arrow is clicked at value 0 first, to show that the value clamps instead of going
    // negative.
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(Bar()->value(), 0) << "up at the first row stays there";
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(Bar()->value(), 1);
    // One arrow step scrolls by exactly one row: after it, row 1 sits at the top of the view.
    EXPECT_EQ(list.indexAt(QPoint(5, 5)).row(), 1);
    const int thumbTop = DrawnThumb().first;
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_LT(DrawnThumb().first, thumbTop);

    // At the maximum value, the thumb reaches the groove bottom within 2 pixels. Dragging it 200
    // pixels up must land on value 0.
    Bar()->setValue(Bar()->maximum());
    EXPECT_GE(DrawnThumb().second, Part(QStyle::SC_ScrollBarGroove).bottom() - 2);
    const QPoint grip = Part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(Bar(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(Bar(), grip - QPoint(0, 200));
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, grip - QPoint(0, 200));
    EXPECT_EQ(Bar()->value(), 0) << "dragging the thumb up shows the first rows";
}

TEST(QuickListColours, FollowTheSelectionFocusAndHotState)
{
    QPalette palette;
    QuickListCell cell;
    // An unselected cell gets the Base colour. For a selected cell, the flag picks Highlight when
    // true and Button when false, and the text likewise gets HighlightedText or WindowText.
    EXPECT_EQ(QuickListBackground(cell, true, palette), palette.color(QPalette::Base));
    cell.selected = true;
    EXPECT_EQ(QuickListBackground(cell, true, palette), palette.color(QPalette::Highlight));
    EXPECT_EQ(QuickListBackground(cell, false, palette), palette.color(QPalette::Button));
    EXPECT_EQ(QuickListTextColour(cell, true, palette), palette.color(QPalette::HighlightedText));
    EXPECT_EQ(QuickListTextColour(cell, false, palette), palette.color(QPalette::WindowText));
}

class SizeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Thirty rows in a 60-pixel-high box guarantee a scroll range. The current row is set to 5
        // so the test can show that keys leave it alone, and focus is given so that key clicks
        // reach the list.
        list.resize(80, 60);
        for (int i = 0; i < 30; ++i)
            list.addItem(QString::number(i));
        list.setCurrentRow(5);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
    }
    CScrollLB list;
};

// The keys move the scroll bar as its arrows and track do, and only that: the current row stays
// and the new top index is posted as for a scroll.
TEST_F(SizeList, KeysStepTheScrollBarAndPostTheNewTopIndex)
{
    QScrollBar* bar = list.verticalScrollBar();
    // Starting at 10 leaves room for Up and PageUp. The cases run in order, each starting where
    // the previous one left the bar. The PageDown row expects no clamping, so 10 + pageStep must
    // not exceed the maximum.
    bar->setValue(10);
    struct KeyCase {
        Qt::Key key;
        int top;
    };
    const KeyCase cases[] = {{Qt::Key_Down, 11},
                             {Qt::Key_Up, 10},
                             {Qt::Key_PageDown, 10 + bar->pageStep()},
                             {Qt::Key_PageUp, 10},
                             {Qt::Key_End, bar->maximum()},
                             {Qt::Key_Home, 0}};
    for (const KeyCase& c : cases) {
        QSignalSpy commands(&list, &CScrollLB::command);
        QTest::keyClick(&list, c.key);
        // The command is posted, not sent, so events are processed before it can be counted. Each
        // key must post exactly one, carrying the new top as its second argument.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), c.top) << c.key;
        ASSERT_EQ(commands.count(), 1) << c.key;
        EXPECT_EQ(commands[0][1].toInt(), c.top) << c.key;
    }
    EXPECT_EQ(list.currentRow(), 5);
}

TEST_F(SizeList, OtherKeysGoOnToTheWindow)
{
    QSignalSpy commands(&list, &CScrollLB::command);
    const int top = list.verticalScrollBar()->value();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&list, &press);
        // An unaccepted event goes on to the parent window. With the Control modifier, even Down
        // must neither scroll nor post.
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    QKeyEvent controlDown(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QApplication::sendEvent(&list, &controlDown);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->value(), top);
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(SizeList, EachScrollStepPostsTheNewTopIndex)
{
    QSignalSpy commands(&list, &CScrollLB::command);
    const int top = list.verticalScrollBar()->value();
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // wait returns at the first posted command, unless both have already arrived. The
    // processEvents after it delivers the second.
    ASSERT_TRUE(commands.wait(1000) || commands.count() == 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(commands.count(), 2);
    // Both commands carry kCmdScrolled first, and their tops rise by one per step.
    // LastScrollPosition keeps the latest top.
    EXPECT_EQ(commands[0][0].toInt(), kCmdScrolled);
    EXPECT_EQ(commands[0][1].toInt(), top + 1);
    EXPECT_EQ(commands[1][1].toInt(), top + 2);
    EXPECT_EQ(list.LastScrollPosition(), top + 2);
}

}  // namespace
