// The banner in the main dialog on the offscreen platform, over a temporary program directory:
// the start-up and its installation test, the rotation with a fixed seed, the periods, the
// picture area's painting, the click, the cursor and the tool tip, and the picture blocks.
#include "app/briskodlg.h"
#include "banner/bannerlist.h"
#include "banner/bannerrandom.h"
#include "banner/bannertimer.h"
#include "banner/clientfirm.h"
#include "banner/picstatic.h"
#include "resources/resource.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/maindialogtest.h"
#ifndef _WIN32
#include "specialfiles.h"
#endif
#include "tooltipprobe.h"

#include "platform/windowtimers.h"

#include "rowname.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A grey JPEG picture of one level, which decodes to exactly that level.
std::string GreyPicture(int width, int height, std::uint8_t level)
{
    JpegEncoding encoding;
    // The highest quality keeps the level exact after decoding; the painting test compares pixels
    // for equality and would fail on a level that is off by one.
    encoding.quality = 100;
    return EncodeJpeg(JpegColor::Grey, width, height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, level),
                      encoding);
}

// A line of the banner list, its tip given in UTF-8 and written in the system's 8-bit encoding,
// as the list's author would.
std::string Entry(const std::string& picture, const std::string& target, const std::string& period,
                  const std::string& tip)
{
    const std::string systemTip = QString::fromStdString(tip).toLocal8Bit().toStdString();
    // Seven fields, of which the first, fifth and seventh are filler. The line break at the end
    // lets a test join entries by plain addition.
    return "Firma;" + picture + ";" + target + ";" + period + ";Notiz;" + systemTip + ";Ende\n";
}

class Banner : public MainDialogTest
{
protected:
    void Write(const std::string& name, const std::string& content)
    {
        WriteFile(m_dir / name, content);
    }

    static CPicStatic& Picture(const CBriskoDlg& dlg)
    {
        return *dlg.DlgItem<CPicStatic>(IDC_BANNER);
    }
    static const QTimer* RotationTimer(const CBriskoDlg& dlg)
    {
        return dlg.findChild<QTimer*>(WindowTimers::TimerName(kBannerTimerId));
    }
    static bool RotationArmed(const CBriskoDlg& dlg)
    {
        const QTimer* timer = RotationTimer(dlg);
        return timer && timer->isActive();
    }
    static QPoint InsideBanner(const CBriskoDlg& dlg) { return Picture(dlg).geometry().center(); }
    static QString Tip(CBriskoDlg& dlg) { return TipShownFor(dlg, InsideBanner(dlg)); }
    static int PictureWidth(const CBriskoDlg& dlg)
    {
        return Picture(dlg).m_pPicture ? Picture(dlg).m_pPicture->m_width : 0;
    }
};

TEST_F(Banner, StartsWithTheStartUpPictureTheHomePageAndItsTip)
{
    // Two files with similar names but widths of 40 and 12, so the width shows which of them was
    // loaded.
    Write("berechnung13.dat", GreyPicture(40, 100, 0x40));
    Write("berechnung1.dat", GreyPicture(12, 12, 0xC0));
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(PictureWidth(dlg), 40) << "berechnung13.dat, not berechnung1.dat";
    EXPECT_EQ(Picture(dlg).m_strTarget, kClientHomePage);
    EXPECT_EQ(Tip(dlg), "Halvering's Homepage");
    EXPECT_FALSE(RotationArmed(dlg)) << "no banner list";
}

TEST_F(Banner, PictureAreaHasItsFixedSizeWhateverTheFont)
{
    CBriskoDlg dlg;
    dlg.Create();
    // The 79 x 550 client area plus an edge of 2 pixels on each side: 79 + 4 = 83 and 550 + 4 =
    // 554.
    EXPECT_EQ(Picture(dlg).size(), QSize(83, 554));
    EXPECT_EQ(Picture(dlg).contentsRect().size(), QSize(79, 550));
    // Mouse events pass through the picture area to the dialog beneath, so it is the dialog that
    // has to answer clicks, tips and the cursor over the banner.
    EXPECT_TRUE(Picture(dlg).testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(Picture(dlg).text(), "Static");
    EXPECT_EQ(Picture(dlg).m_pPicture, nullptr) << "no start-up picture in this directory";
}

TEST_F(Banner, ListArmsTheFirstStepAfterTheFirstDelay)
{
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "5000", "A"));
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(g_bannerList.size(), 1u);
    ASSERT_TRUE(RotationArmed(dlg));
    EXPECT_EQ(RotationTimer(dlg)->interval(), kFirstBannerDelayMs);
}

TEST_F(Banner, NoEntryNoTimer)
{
    // A heading without delimiters and a line of six fields, one fewer than a full entry has.
    // Neither becomes an entry, so there is nothing to rotate.
    Write("banner1.txt", "Nur eine Überschrift\na;b;c;d;e;f\n");
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_TRUE(g_bannerList.empty());
    EXPECT_FALSE(RotationArmed(dlg));
}

TEST_F(Banner, UnreadableListIsSilent)
{
    // A directory in place of the list exists but cannot be read as a file. The start-up must go
    // on without a message, since nobody would close a message box here.
    std::filesystem::create_directory(m_dir / "banner1.txt");
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_TRUE(g_bannerList.empty());
    EXPECT_FALSE(RotationArmed(dlg));
}

// Three entries told apart by their pictures' widths.
struct Shown
{
    // The key by which a step finds its entry again, so the widths have to differ.
    int width;
    std::string target;
    QString tip;
    int period;
    bool operator<(const Shown& other) const { return width < other.width; }
};

class Rotation : public Banner
{
protected:
    void WriteThreeEntries()
    {
        for (const Shown& entry : kEntries)
            Write("p" + std::to_string(entry.width) + ".jpg", GreyPicture(entry.width, 50, 0x80));
        std::string list;
        for (const Shown& entry : kEntries)
            list += Entry("p" + std::to_string(entry.width) + ".jpg", entry.target,
                          std::to_string(entry.period), entry.tip.toStdString());
        Write("banner1.txt", list);
    }
    // The steps a dialog shows with the current seed.
    std::vector<int> Steps(int count)
    {
        // Starts each run from an empty list and a new dialog, so that two runs differ in nothing
        // but the seed.
        g_bannerList.clear();
        CBriskoDlg dlg;
        dlg.Create();
        std::vector<int> widths;
        for (int i = 0; i < count; ++i) {
            dlg.SendTimer(kBannerTimerId);
            widths.push_back(PictureWidth(dlg));
        }
        return widths;
    }

    // Widths, targets, tips and periods are all distinct, so a mix of two entries is noticed. One
    // tip has an umlaut, which sends it through the system's 8-bit encoding and back.
    const std::vector<Shown> kEntries = {{20, "http://a.example/", "Anton", 4000},
                                         {30, "http://b.example/", "Berta", 5000},
                                         {40, "http://c.example/", "Cäsar", 6000}};
};

TEST_F(Rotation, PictureTargetAndTipChangeTogether)
{
    WriteThreeEntries();
    CBriskoDlg dlg;
    dlg.Create();
    std::set<int> seen;
    for (int step = 0; step < 30; ++step) {
        dlg.SendTimer(kBannerTimerId);
        const int width = PictureWidth(dlg);
        const auto entry = std::find_if(kEntries.begin(), kEntries.end(),
                                        [&](const Shown& e) { return e.width == width; });
        // Stops the test before the entry is used: the end iterator must not be dereferenced in
        // the lines below.
        ASSERT_NE(entry, kEntries.end()) << "step " << step << " shows width " << width;
        EXPECT_EQ(Picture(dlg).m_strTarget, entry->target);
        EXPECT_EQ(Tip(dlg), entry->tip);
        ASSERT_TRUE(RotationArmed(dlg));
        // After a step the timer carries the period of the entry now on show, not that of the one
        // before.
        EXPECT_EQ(RotationTimer(dlg)->interval(), entry->period);
        seen.insert(width);
    }
    EXPECT_EQ(seen.size(), 3u) << "every entry comes up in 30 steps";
}

TEST_F(Rotation, FixedSeedRepeatsTheSequenceAnotherSeedDoesNot)
{
    WriteThreeEntries();
    const std::vector<int> first = Steps(12);
    // The seed was set once in SetUp and still holds for the second dialog, so each dialog starts
    // the sequence anew.
    EXPECT_EQ(Steps(12), first);
    FixBannerSeed(2);
    EXPECT_NE(Steps(12), first);
}

TEST_F(Banner, MissingPictureChangesNothingAndTheNextStepFollows)
{
    Write("berechnung13.dat", GreyPicture(40, 100, 0x40));
    const std::string entry = Entry("fehlt.jpg", "http://fehlt.example/", "1234", "Fehlt");
    // The entry is written twice because a list of one entry ends the rotation after its first
    // step, and the timer could then not be checked.
    Write("banner1.txt", entry + entry);
    CBriskoDlg dlg;
    dlg.Create();
    // The address is compared later, not the width, so that even reloading the same picture would
    // be noticed.
    const _TDIB* startUp = Picture(dlg).m_pPicture.get();
    dlg.SendTimer(kBannerTimerId);
    EXPECT_EQ(Picture(dlg).m_pPicture.get(), startUp);
    EXPECT_EQ(Picture(dlg).m_strTarget, kClientHomePage);
    EXPECT_EQ(Tip(dlg), "Halvering's Homepage");
    ASSERT_TRUE(RotationArmed(dlg));
    // An entry whose picture is missing is passed over in the display, but its period still sets
    // the wait for the next step.
    EXPECT_EQ(RotationTimer(dlg)->interval(), 1234);
}

TEST_F(Banner, TabBeforeThePictureNameKeepsItFromBeingFound)
{
    Write("b.jpg", GreyPicture(30, 50, 0x80));
    // The splitter strips spaces only from the fields, so the tab stays part of the file name and
    // no such file exists. The target therefore remains that of the start-up.
    Write("banner1.txt", Entry("\tb.jpg", "http://b.example/", "1000", "B"));
    CBriskoDlg dlg;
    dlg.Create();
    dlg.SendTimer(kBannerTimerId);
    EXPECT_EQ(Picture(dlg).m_strTarget, kClientHomePage);
}

TEST_F(Banner, SpacesAroundFieldsAreTrimmed)
{
    Write("b.jpg", GreyPicture(30, 50, 0x80));
    // Spaces at both ends of each field are dropped, so "  1500 " is read as 1500, while the
    // spaces between the words of the tip stay.
    const std::string entry =
        "  Firma ;  b.jpg  ; http://b.example/  ;  1500 ; Notiz ;  Tipp mit Leerzeichen  ; Ende \n";
    Write("banner1.txt", entry + entry);
    CBriskoDlg dlg;
    dlg.Create();
    dlg.SendTimer(kBannerTimerId);
    EXPECT_EQ(PictureWidth(dlg), 30);
    EXPECT_EQ(Picture(dlg).m_strTarget, "http://b.example/");
    EXPECT_EQ(Tip(dlg), "Tipp mit Leerzeichen");
    ASSERT_TRUE(RotationArmed(dlg));
    EXPECT_EQ(RotationTimer(dlg)->interval(), 1500);
}

TEST_F(Banner, DialogStandsInTheMiddleOfTheScreen)
{
    CBriskoDlg dlg;
    dlg.Create();
    const QPoint middle = dlg.screen()->availableGeometry().center();
    const QPoint centre = dlg.frameGeometry().center();
    // The distance is the sum of both axes. Up to one pixel on each is allowed, because odd and
    // even sizes round their centres differently.
    EXPECT_LE((centre - middle).manhattanLength(), 2)
        << "centre at " << centre.x() << "," << centre.y();
}

#ifndef _WIN32
// A FIFO or a device in place of a picture leaves no picture and never blocks the window.
class SpecialPicture : public Banner, public testing::WithParamInterface<SpecialFile>
{};

TEST_P(SpecialPicture, StartUpPictureIsSkipped)
{
    MakeSpecialFile(m_dir / "berechnung13.dat", GetParam());
    // Opening a FIFO for reading blocks until a writer comes, which would hang the whole test run.
    // The watchdog has to be in place before Create, which looks for the start-up picture.
    FifoWatchdog watchdog(m_dir / "berechnung13.dat");
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_FALSE(watchdog.HadToFreeAReader()) << "the start-up waited on the FIFO";
    EXPECT_EQ(Picture(dlg).m_pPicture, nullptr);
    EXPECT_EQ(Tip(dlg), "Halvering's Homepage");
}

TEST_P(SpecialPicture, EntryPictureIsLikeAnUndecodableOne)
{
    MakeSpecialFile(m_dir / "spezial.jpg", GetParam());
    Write("banner1.txt", Entry("spezial.jpg", "http://spezial.example/", "2000", "Spezial"));
    CBriskoDlg dlg;
    dlg.Create();
    // Covers the step alone, where the entry's picture is wanted.
    FifoWatchdog watchdog(m_dir / "spezial.jpg");
    dlg.SendTimer(kBannerTimerId);
    EXPECT_FALSE(watchdog.HadToFreeAReader()) << "the step waited on the FIFO";
    EXPECT_EQ(Picture(dlg).m_pPicture, nullptr);
    // The target changes although no picture is held. The file is present, so the entry is taken
    // over, unlike one whose picture is missing.
    EXPECT_EQ(Picture(dlg).m_strTarget, "http://spezial.example/");
}

TEST_P(SpecialPicture, InstallationFileCountsAsPresentWithoutBeingRead)
{
    MakeSpecialFile(m_dir / "berechnung1.dat", GetParam());
    // A FIFO would block a reader, so this shows that the installation test asks only whether the
    // name exists.
    FifoWatchdog watchdog(m_dir / "berechnung1.dat");
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_FALSE(watchdog.HadToFreeAReader());
    // The tip serves as the sign of a normal start, since the start-up without the installation
    // file sets none.
    EXPECT_EQ(Tip(dlg), "Halvering's Homepage") << "started as installed";
}

// The row is a bare enumerator without a name field, so the test name comes from NameOf instead of
// RowName.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialPicture,
                         testing::Values(SpecialFile::fifo, SpecialFile::device),
                         [](const auto& row) { return std::string(NameOf(row.param)); });
#endif

TEST_F(Banner, UndecodablePictureLeavesNoPictureButTheNewTargetAndTip)
{
    Write("berechnung13.dat", GreyPicture(40, 100, 0x40));
    // Present but not decodable: the entry is taken over with its target and tip, and the picture
    // area is left without a picture.
    Write("kaputt.jpg", "no picture at all");
    Write("banner1.txt", Entry("kaputt.jpg", "http://kaputt.example/", "2000", "Kaputt"));
    CBriskoDlg dlg;
    dlg.Create();
    dlg.SendTimer(kBannerTimerId);
    EXPECT_EQ(Picture(dlg).m_pPicture, nullptr);
    EXPECT_EQ(Picture(dlg).m_strTarget, "http://kaputt.example/");
    EXPECT_EQ(Tip(dlg), "Kaputt");
    // Checked while the dialog is still alive, so the old block must have been released by the
    // step itself and not by the dialog's end.
    EXPECT_EQ(LiveGlobalBlockCount(), 0u) << "the start-up picture was released";
}

TEST_F(Banner, EmptyTargetReachesTheOpenerUnchanged)
{
    Write("e.jpg", GreyPicture(30, 50, 0x80));
    Write("banner1.txt", Entry("e.jpg", "", "1000", "Leer"));
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    // The click goes to the native window, which has to exist and be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.SendTimer(kBannerTimerId);
    QTest::mouseClick(dlg.windowHandle(), Qt::LeftButton, {}, InsideBanner(dlg));
    // One element that is empty, which differs from an empty vector: the opener was called once
    // and received the empty target.
    EXPECT_EQ(m_opened, std::vector<std::string>{""});
}

TEST_F(Banner, OneEntryGivesExactlyOneStepOnTheRealTimer)
{
    Write("a.jpg", GreyPicture(30, 50, 0x80));
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "10", "A"));
    CBriskoDlg dlg;
    dlg.Create();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PictureWidth(dlg) == 30; }, kFirstBannerDelayMs + 2000))
        << "the first step comes kFirstBannerDelayMs after the start-up";
    EXPECT_FALSE(RotationArmed(dlg)) << "a single entry ends the rotation";
    const QTimer* timer = RotationTimer(dlg);
    QSignalSpy steps(timer, &QTimer::timeout);
    QTest::qWait(100);
    EXPECT_EQ(steps.count(), 0);
}

TEST_F(Banner, TimerEndsWithTheDialog)
{
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "10", "A"));
    CBriskoDlg dlg;
    dlg.Create();
    // Makes sure the timer was running, so that the check after the close means something.
    ASSERT_TRUE(RotationArmed(dlg));
    dlg.reject();
    EXPECT_FALSE(RotationArmed(dlg));
}

// The field is the period as written in the list, the interval what the timer is set to in
// milliseconds.
struct PeriodCase
{
    const char* name;
    const char* field;
    int interval;
};
PRINT_ROW_AS_NAME(PeriodCase)

class Periods : public Banner, public testing::WithParamInterface<PeriodCase>
{};

TEST_P(Periods, ArmTheTimerWithinItsRange)
{
    // The picture does not exist, which does not matter since the period is applied all the same.
    // The entry is doubled so that the timer is armed again after the step.
    const std::string entry = Entry("a.jpg", "http://a.example/", GetParam().field, "A");
    Write("banner1.txt", entry + entry);
    CBriskoDlg dlg;
    dlg.Create();
    dlg.SendTimer(kBannerTimerId);
    ASSERT_TRUE(RotationArmed(dlg));
    EXPECT_EQ(RotationTimer(dlg)->interval(), GetParam().interval);
}

// Leading digits are read and the result is held between 10 and INT_MAX. Text without digits, zero
// and negative values all end at 10. 4294967306 is 2 to the 32nd plus 10: cut to 32 bits it would
// become 10, so the row shows that the value is limited and not wrapped.
INSTANTIATE_TEST_SUITE_P(Fields, Periods,
                         testing::Values(PeriodCase{"Plain", "4500", 4500},
                                         PeriodCase{"LettersOnly", "abc", 10},
                                         PeriodCase{"Zero", "0", 10},
                                         PeriodCase{"Negative", "-5", 10},
                                         PeriodCase{"DigitsThenText", "2500xyz", 2500},
                                         PeriodCase{"BeyondTheTimerRange", "99999999999", INT_MAX},
                                         PeriodCase{"BeyondThirtyTwoBits", "4294967306", INT_MAX}),
                         RowName());

TEST_F(Banner, ReplacedPicturesAreReleasedOnceAndNoneOutlivesTheDialog)
{
    Write("berechnung13.dat", GreyPicture(40, 100, 0x40));
    Write("a.jpg", GreyPicture(20, 50, 0x80));
    Write("b.jpg", GreyPicture(30, 50, 0x80));
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "100", "A") +
                             Entry("b.jpg", "http://b.example/", "100", "B"));
    {
        // The inner block ends the dialog's life before the last count is taken.
        CBriskoDlg dlg;
        dlg.Create();
        EXPECT_EQ(LiveGlobalBlockCount(), 1u);
        for (int step = 0; step < 10; ++step) {
            dlg.SendTimer(kBannerTimerId);
            // A step that kept the old block would show 2, and one that released the new picture
            // would show 0.
            EXPECT_EQ(LiveGlobalBlockCount(), 1u) << "step " << step;
        }
    }
    EXPECT_EQ(LiveGlobalBlockCount(), 0u);
}

TEST_F(Banner, StepRepaintsThePictureArea)
{
    Write("a.jpg", GreyPicture(20, 50, 0x80));
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "100", "A"));
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Delivers the paint events of the first showing now, so that they are not mistaken for the
    // repaint after the step.
    QCoreApplication::processEvents();

    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            // The event is only counted and goes on to the picture area, which paints as usual.
            return false;
        }
    } counter;
    Picture(dlg).installEventFilter(&counter);
    dlg.SendTimer(kBannerTimerId);
    // A repaint is requested as an event and arrives only when the queue is processed. More than
    // one paint is accepted, since the toolkit may add its own.
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
}

// What the picture area paints: picture pixels fill exactly the 79 x 550 client area inside the
// 2-pixel edge, whatever the picture's own size.
struct PictureSize
{
    const char* name;
    int width;
    int height;
};
PRINT_ROW_AS_NAME(PictureSize)

class PictureArea : public Banner, public testing::WithParamInterface<PictureSize>
{};

TEST_P(PictureArea, PictureFillsTheClientArea)
{
    constexpr std::uint8_t kLevel = 0x33;
    Write("berechnung13.dat", GreyPicture(GetParam().width, GetParam().height, kLevel));
    CBriskoDlg dlg;
    dlg.Create();
    CPicStatic& banner = Picture(dlg);
    ASSERT_NE(banner.m_pPicture, nullptr);
    QImage painted(banner.size(), QImage::Format_RGB32);
    // A colour that is not grey, so a pixel left unpainted cannot be counted as part of the
    // picture.
    painted.fill(Qt::magenta);
    banner.render(&painted);
    const QRgb picture = qRgb(kLevel, kLevel, kLevel);
    int inside = 0;
    // Rows 2 to 551 and columns 2 to 80 are the 550 x 79 pixels inside the edge. Each of them has
    // to match, which rules out gaps and borders left by a picture of another shape.
    for (int y = 2; y < 552; ++y) {
        for (int x = 2; x < 81; ++x)
            inside += painted.pixel(x, y) == picture ? 1 : 0;
    }
    EXPECT_EQ(inside, 79 * 550);
    // One point each on the corner, the left, the right and the lower edge, where the picture must
    // not reach.
    for (const QPoint edge : {QPoint(0, 0), QPoint(1, 300), QPoint(81, 300), QPoint(40, 552)})
        EXPECT_NE(painted.pixel(edge), picture) << edge.x() << "," << edge.y();
}

// Smaller and larger pictures and the swapped proportions show that width and height are stretched
// independently, down to a single pixel that fills the whole area.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureArea,
                         testing::Values(PictureSize{"Exact", 79, 550},
                                         PictureSize{"Smaller", 8, 16},
                                         PictureSize{"Larger", 300, 1200},
                                         PictureSize{"Wide", 550, 79},
                                         PictureSize{"OnePixel", 1, 1}),
                         RowName());

TEST_F(Banner, WithoutPictureTheAreaShowsItsText)
{
    CBriskoDlg dlg;
    dlg.Create();
    CPicStatic& banner = Picture(dlg);
    QImage painted(banner.size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    banner.render(&painted);
    QImage expected(banner.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // The reference is a plain label given the same text, frame, alignment, font and size, so the
    // comparison follows the platform's style instead of relying on a stored image.
    QLabel label(banner.text());
    label.setFrameStyle(banner.frameStyle());
    label.setLineWidth(banner.lineWidth());
    label.setAlignment(banner.alignment());
    label.setFont(banner.font());
    label.resize(banner.size());
    label.render(&expected);
    EXPECT_EQ(painted, expected) << "painted like a static control with its text";
}

class BannerPointer : public Banner
{
protected:
    void SetUp() override
    {
        m_dlg.Create();
        m_dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
        // On a real display the real pointer leaves the window first: its entry, reported late,
        // would otherwise come between the test's own moves.
        QCursor::setPos(m_dlg.frameGeometry().bottomRight() + QPoint(20, 20));
        QTest::qWait(200);
    }
    void Click(QPoint at) { QTest::mouseClick(m_dlg.windowHandle(), Qt::LeftButton, {}, at); }
    Qt::CursorShape ShownCursorAt(QPoint at)
    {
        QTest::mouseMove(m_dlg.windowHandle(), at);
        return m_dlg.windowHandle()->cursor().shape();
    }
    QRect BannerRect() const { return Picture(m_dlg).geometry(); }

    CBriskoDlg m_dlg;
};

TEST_F(BannerPointer, ClickInsideTheBannerOpensItsTarget)
{
    const QRect banner = BannerRect();
    Click(banner.topLeft());
    // The bottom right of a QRect is its last pixel inside, left + width - 1, so both corners and
    // the 2-pixel edge belong to the clickable area.
    Click(banner.bottomRight());
    Click(QPoint(banner.left() + 1, banner.top() + 1));
    EXPECT_EQ(m_opened, std::vector<std::string>(3, kClientHomePage));
}

TEST_F(BannerPointer, ClickJustOutsideOpensNothing)
{
    const QRect banner = BannerRect();
    // One pixel past the last one inside; together with the clicks on the corners this fixes the
    // border exactly.
    Click(QPoint(banner.right() + 1, banner.center().y()));
    Click(QPoint(banner.center().x(), banner.bottom() + 1));
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(BannerPointer, HandCursorOverTheBannerOnly)
{
    const QRect banner = BannerRect();
    EXPECT_EQ(ShownCursorAt(banner.center()), Qt::PointingHandCursor);
    EXPECT_EQ(ShownCursorAt(banner.bottomRight()), Qt::PointingHandCursor);
    EXPECT_EQ(ShownCursorAt(QPoint(banner.right() + 1, banner.center().y())), Qt::ArrowCursor);
    EXPECT_EQ(ShownCursorAt(banner.center()), Qt::PointingHandCursor);
    QLineEdit* amount = m_dlg.DlgItem<QLineEdit>(IDC_AMOUNT);
    EXPECT_EQ(ShownCursorAt(amount->geometry().center()), Qt::IBeamCursor);
}

TEST_F(BannerPointer, HandCursorWhereThePointerEntersWithoutAMove)
{
    QEnterEvent enter(BannerRect().center(), BannerRect().center(),
                      m_dlg.mapToGlobal(BannerRect().center()));
    QApplication::sendEvent(&m_dlg, &enter);
    EXPECT_EQ(m_dlg.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BannerPointer, TipOnlyInsideTheBanner)
{
    const QRect banner = BannerRect();
    EXPECT_EQ(TipShownFor(m_dlg, banner.bottomRight()), "Halvering's Homepage");
    EXPECT_EQ(TipShownFor(m_dlg, QPoint(banner.right() + 1, banner.center().y())), "");
}

TEST_F(BannerPointer, DoubleClickOpensTheAddressOnce)
{
    // A double click contains a complete single click before its second press, so a handler that
    // answered both would open the address twice.
    QTest::mouseDClick(m_dlg.windowHandle(), Qt::LeftButton, {}, BannerRect().center());
    EXPECT_EQ(m_opened, std::vector<std::string>{kClientHomePage});
}

// The toolkit's tip window on show, or null.
const QLabel* ShownTipWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The tip window's class is private to the toolkit, so it is recognised by its class name;
        // it derives from QLabel, which lets the caller read its metrics.
        if (window->isVisible() && window->inherits("QTipLabel"))
            return qobject_cast<const QLabel*>(window);
    }
    return nullptr;
}

TEST_F(Banner, TipShowsItsTextAsWrittenOnOneLine)
{
    // Has tags, an ampersand and characters outside ASCII. Taken as rich text, the tags would
    // vanish and the line could wrap.
    const std::string tip =
        "Kaffeer\xC3\xB6sterei Morgenrot \xE2\x80\x93 frisch ger\xC3\xB6stet, <b>x</b> & mehr!";
    Write("a.jpg", GreyPicture(20, 50, 0x80));
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "1000", tip));
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.SendTimer(kBannerTimerId);
    EXPECT_EQ(Tip(dlg), QString::fromStdString(tip));
    // Relies on the query just before, which brought the tip window up.
    const QLabel* shown = ShownTipWindow();
    ASSERT_NE(shown, nullptr);
    // Less than two line heights means that nothing wrapped, and a width above that of the raw
    // text means that the tags are shown as characters.
    EXPECT_LT(shown->height(), 2 * shown->fontMetrics().height()) << "one line";
    EXPECT_GT(shown->width(), shown->fontMetrics().horizontalAdvance(QString::fromStdString(tip)))
        << "the whole text, tags included, side by side";
    // The tip window belongs to the application and not to the dialog, so it is put away here
    // before the next test looks for one.
    QToolTip::hideText();
}

TEST_F(Banner, TipOnShowTakesTheNextEntrysTextAtOnce)
{
    Write("a.jpg", GreyPicture(20, 50, 0x80));
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "1000", "Anton"));
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // This query also puts the tip on show, which the step below then has to update in place.
    ASSERT_EQ(Tip(dlg), "Halvering's Homepage");
    dlg.SendTimer(kBannerTimerId);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(ShownTipText(), "Anton") << "without the pointer moving";
    QToolTip::hideText();
}

// Without berechnung1.dat the program tells the user once and ends.
class Installation : public Banner
{
protected:
    void SetUp() override { std::filesystem::remove(m_dir / "berechnung1.dat"); }
};

TEST_F(Installation, MissingFileIsToldOnceThenTheDialogCloses)
{
    // The picture and the list are there on purpose: the checks at the end then show that the
    // start-up left them alone because of the missing file, not because there was nothing to load.
    Write("berechnung13.dat", GreyPicture(40, 100, 0x40));
    Write("a.jpg", GreyPicture(20, 50, 0x80));
    Write("banner1.txt", Entry("a.jpg", "http://a.example/", "100", "A"));
    CBriskoDlg dlg;
    QStringList texts;
    QStringList captions;
    std::vector<QMessageBox::Icon> icons;
    std::vector<int> buttonCounts;
    QTimer watcher;
    // The message box runs its own event loop inside DoModal, so the test can act only from a
    // timer. Until the box appears the cast gives null and the tick does nothing. After that its
    // content is recorded and the button is clicked, once for each box.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        captions << box->windowTitle();
        icons.push_back(box->icon());
        buttonCounts.push_back(static_cast<int>(box->buttons().size()));
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start(20);
    // Time limit for the case that the dialog does not close by itself. It then ends with -1
    // instead of IDCANCEL, so the test fails rather than hanging.
    QTimer::singleShot(10000, &dlg, [&] { dlg.done(-1); });
    const int result = dlg.DoModal();

    EXPECT_EQ(result, IDCANCEL) << "closed by its posted close, not by the test's time limit";
    // More than one entry would mean that the message came again; none would make the reads of the
    // first element below invalid.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.front(),
              QString::fromStdString("Die Datei\n\n'" + (m_dir / "berechnung1.dat").string() +
                                     "'\n\nkonnte nicht gefunden werden!"));
    EXPECT_EQ(captions.front(), "Fehler");
    EXPECT_EQ(icons.front(), QMessageBox::Critical);
    EXPECT_EQ(buttonCounts.front(), 1);

    EXPECT_TRUE(std::filesystem::exists(m_dir / "dornavel.INI")) << "settings written back";
    EXPECT_TRUE(g_bannerList.empty()) << "no list";
    // Null and not just stopped: on this path the rotation timer is never created.
    EXPECT_EQ(RotationTimer(dlg), nullptr) << "no timer";
    EXPECT_EQ(TipShownFor(dlg, InsideBanner(dlg)), "") << "no tool tip";
    EXPECT_EQ(Picture(dlg).m_pPicture, nullptr) << "no start-up picture";
}

} // namespace
