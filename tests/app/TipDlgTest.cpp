/*
 * Tests the start-up tips dialog against tip files written into a temporary folder, with settings
 * held in a test environment. Each dialog reads the position and time stamp the previous one
 * stored and shows the next tip line after that position, and the new position is stored for the
 * next dialog. A file whose time stamp changed, or a position that cannot be used, sends the
 * dialog back to the first tip. The helpers find the tip label, the Next button and the check box
 * by object name, so renaming those objects breaks these tests.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <filesystem>

#include "DialogTestSupport.h"
#include "app/dialogs/TipDlg.h"
#include "app/dialogs/TipPanel.h"
#include "app/dialogs/TipsFile.h"
#include "core/Strings.h"
#include "support/TestEnvironment.h"

namespace {

class TipDlgTest : public QtWidgetTest {
protected:
    QString WriteTips(const std::string& text) { return QString::fromStdString(folder.Write("tips.txt", text)); }
    // Returns -1 when the key is absent, which lets a test tell a value that was never stored from
    // one that was.
    int StoredTip(const char* name) { return environment.settings.GetProfileInt(settings::kTipSection, name, -1); }
    // Stores a position as a earlier run would have left it for this very file.
    void StorePosition(const QString& path, int position) {
        // The time stamp is taken from the same file, so the dialog treats the stored position as
        // belonging to it and not to a changed file.
        environment.settings.WriteProfileString(settings::kTipSection, settings::kTipTimeStamp,
                                                CTipsFile(path.toStdString()).TimeStamp());
        environment.settings.WriteProfileInt(settings::kTipSection, settings::kTipFilePos, position);
    }
    // The tip that a newly made dialog shows (the dialog is gone afterwards).
    QString NextDialogTip(const QString& path) {
        // The dialog is gone when this returns, so each call sees the position the previous one
        // left.
        CTipDlg dialog(path);
        return Tip(dialog);
    }
    // findChild returns null when no child has that name, so these lines crash, instead of
    // failing, if the object names change.
    static QString Tip(QWidget& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("tipText"))->text(); }
    static QPushButton* NextButton(QWidget& dialog) {
        return dialog.findChild<QPushButton*>(QStringLiteral("nextTip"));
    }

    CTestEnvironment environment;
    CTempDir folder;
};

TEST_F(TipDlgTest, EachDialogShowsTheTipAfterTheLastOneShownAndWraps) {
    // Comment lines starting with a semicolon, empty lines and lines starting with a space or tab
    // are skipped, and the CR before the line end is trimmed, so only two tips remain and the
    // third dialog wraps back to the first.
    const QString path = WriteTips("; comment\n\n  indented\n\tindented\nFirst tip.\n;\nSecond tip.\r\n");
    EXPECT_EQ(NextDialogTip(path), "First tip.");
    EXPECT_EQ(NextDialogTip(path), "Second tip.");
    EXPECT_EQ(NextDialogTip(path), "First tip.");
}

TEST_F(TipDlgTest, ChangedFileStartsAtItsFirstTip) {
    const QString path = WriteTips("First tip.\nSecond tip.\n");
    // Eleven bytes is the length of "First tip.\n", so a stored position that matches the file
    // shows the second tip.
    StorePosition(path, 11);
    EXPECT_EQ(NextDialogTip(path), "Second tip.");

    StorePosition(path, 11);
    // Moving the file's modification time back thirty hours makes its time stamp differ from the
    // stored one, so the same position of 11 is ignored, the dialog starts at the first tip, and
    // it stores the new stamp.
    const auto earlier = std::filesystem::last_write_time(path.toStdString()) - std::chrono::hours(30);
    std::filesystem::last_write_time(path.toStdString(), earlier);
    EXPECT_EQ(NextDialogTip(path), "First tip.");
    EXPECT_EQ(environment.settings.GetProfileString(settings::kTipSection, settings::kTipTimeStamp, ""),
              CTipsFile(path.toStdString()).TimeStamp());
}

TEST_F(TipDlgTest, LastTipWithoutLineEndIsShownThenWraps) {
    // The last tip has no line end yet is read whole, and Next after it wraps to the first tip.
    const QString path = WriteTips("One\nTwo");
    CTipDlg dialog(path);
    EXPECT_EQ(Tip(dialog), "One");
    NextButton(dialog)->click();
    EXPECT_EQ(Tip(dialog), "Two");
    NextButton(dialog)->click();
    EXPECT_EQ(Tip(dialog), "One");
}

TEST_F(TipDlgTest, CloseStoresTheCheckBoxButEscapeDoesNot) {
    const QString path = WriteTips("One\nTwo\n");
    {
        CTipDlg dialog(path);
        // With nothing stored the dialog is shown at start-up; clearing the box and accepting
        // stores a value read back as 1, and the next dialog then reports that it should not be
        // shown.
        EXPECT_TRUE(dialog.ShowAtStartUp());  // nothing stored: show
        dialog.findChild<QCheckBox*>(QStringLiteral("showOnStartUp"))->setChecked(false);
        dialog.accept();
        EXPECT_EQ(StoredTip(settings::kTipStartUp), 1);
    }
    {
        CTipDlg dialog(path);
        EXPECT_FALSE(dialog.ShowAtStartUp());
        dialog.findChild<QCheckBox*>(QStringLiteral("showOnStartUp"))->setChecked(true);
        // Rejecting with the box ticked leaves the stored start-up value as it was.
        dialog.reject();
    }
    EXPECT_EQ(StoredTip(settings::kTipStartUp), 1);
    EXPECT_EQ(StoredTip(settings::kTipFilePos), 8);  // Escape still stores the position, after "Two\n"
}

TEST_F(TipDlgTest, FilesWithoutTipsSayWhatIsWrong) {
    const std::string noTip = LoadString(IDS_TIP_FILE_CORRUPT);
    {
        // A missing file shows its own message, disables Next and stores no position at all.
        CTipDlg missing(QString::fromStdString(folder.Path("absent.txt")));
        EXPECT_EQ(Tip(missing).toStdString(), LoadString(IDS_TIP_FILE_ABSENT));
        EXPECT_FALSE(NextButton(missing)->isEnabled());
    }
    EXPECT_FALSE(environment.settings.Has(settings::kTipSection, settings::kTipFilePos));

    // An empty file and a file holding only skipped lines both give the corrupt-file message, and
    // Next keeps showing that message.
    for (const char* text : {"", "; only\n  comments\n\n"}) {
        SCOPED_TRACE(text);
        CTipDlg dialog(WriteTips(text));
        EXPECT_EQ(Tip(dialog).toStdString(), noTip);
        NextButton(dialog)->click();
        EXPECT_EQ(Tip(dialog).toStdString(), noTip);
    }

    const QString path = WriteTips("One\n");
    StorePosition(path, -5);  // cannot be sought
    // A stored position that cannot be sought gives the corrupt-file message once, and the next
    // dialog starts again at the first tip.
    EXPECT_EQ(NextDialogTip(path).toStdString(), noTip);
    EXPECT_EQ(NextDialogTip(path), "One");
}

TEST_F(TipDlgTest, OpensCentredOnItsWindowInTheApplicationColours) {
    const QString path = WriteTips("A tip.\n");
    // The application palette is darkened before the dialog is made, and the original palette is
    // restored at the end so later tests keep the default colours.
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    QWidget window;
    window.setGeometry(100, 80, 600, 400);
    window.show();
    CTipDlg dialog(path, &window);
    dialog.show();
    // Centring is checked to within two pixels of Manhattan distance, which allows for rounding
    // between the two frames.
    EXPECT_LE((dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);

    auto* panel = dialog.findChild<CTipPanel*>();
    const QImage picture = panel->grab().toImage();
    // A pixel five in from the panel's lower-right corner must be the palette's Base colour, and
    // the tip text must use its Text colour.
    EXPECT_EQ(picture.pixelColor(picture.width() - 5, picture.height() - 5), QColor(30, 30, 30));
    const QLabel* text = dialog.findChild<QLabel*>(QStringLiteral("tipText"));
    EXPECT_EQ(text->palette().color(text->foregroundRole()), QColor(230, 230, 230));
    dialog.hide();
    QApplication::setPalette(before);
}

}  // namespace
