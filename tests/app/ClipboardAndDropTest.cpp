/*
 * Tests the ways file names enter and leave the list: copying and cutting the list with its
 * totals, pasting and dropping file address lists, turning addresses into local paths, and handing
 * a file or its folder to the desktop. The fixture's frame and document are shared within each
 * test. Pastes and drops start a count, so each one waits for that count before the list is
 * checked. CUrlCatcher replaces the desktop opener while it lives and sets an empty one when
 * destroyed, so tests see the requested paths and nothing is actually opened.
 */
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

#include "FrameFixture.h"
#include "app/DesktopOpen.h"
#include "app/FileListMimeData.h"
#include "app/FileListModel.h"
#include "app/LexitallyView.h"
#include "app/dialogs/YesNoAllDlg.h"

namespace {

// Spaces and other special characters come out percent-encoded, as in the text/uri-list lines a
// file manager writes.
QByteArray FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded(); }

// Names in the document's list order; the paste and drop tests compare whole vectors, so order
// matters.
std::vector<std::string> ListedNames(const CLexitallyDoc& document) {
    std::vector<std::string> names;
    for (const auto& entry : document.GetList()) names.push_back(entry->GetFileName());
    return names;
}

// Records the files and folders the program asks the desktop to open.
struct CUrlCatcher {
    CUrlCatcher() {
        // The opener records the local path and returns true, so the program treats the open as
        // done.
        SetUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    // An empty opener replaces the lambda that captures this, so it is not called after the
    // catcher is gone.
    ~CUrlCatcher() { SetUrlOpener({}); }
    QStringList opened;
};

}  // namespace

// Only file: addresses with no host or with localhost give a path, with percent escapes decoded to
// the raw bytes; another host, another scheme or a bare path give an empty string.
TEST(FileListMimeDataTest, OnlyLocalFileAddressesAreFileNames) {
    struct Case {
        QByteArray uri;
        std::string path;
    };
    const Case cases[] = {
        {"file:///tmp/a%20b.txt", "/tmp/a b.txt"},
        {"file://localhost/tmp/a.txt", "/tmp/a.txt"},
        {"file:/tmp/a.txt", "/tmp/a.txt"},
        {"file:///tmp/caf%E9.txt", "/tmp/caf\xE9.txt"},  // a Latin-1 name stays the same bytes
        {"file://fileserver/share/a.txt", ""},
        {"http://example.com/a.txt", ""},
        {"/tmp/a.txt", ""},
    };
    for (const Case& test : cases) EXPECT_EQ(LocalPathFromUri(test.uri), test.path) << test.uri.constData();
}

class ClipboardAndDropTest : public FrameFixture {
protected:
    void SetClipboard(const QString& format, const QByteArray& data) {
        // QClipboard::setMimeData takes ownership, so the object is not deleted here.
        auto* mime = new QMimeData;
        mime->setData(format, data);
        QApplication::clipboard()->setMimeData(mime);
    }

    // Sends a drag over the window and, when it is accepted, the drop; returns whether the
    // window accepted it.
    bool Drop(QMimeData& data) {
        const QPoint centre = frame->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &enter);
        // A refused drag enter means no drop event is sent, just as the window would not get one.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &drop);
        // The drop may start a count that runs on its own, so events are processed and the count
        // awaited before the list is checked.
        ProcessEvents();
        WaitForCount();
        return drop.isAccepted();
    }
};

TEST_F(ClipboardAndDropTest, CopyPutsTheListWithTotalsOnTheClipboardAndCutAlsoEmptiesIt) {
    environment.AddPath(document, WriteText("a.txt", "one two"));
    environment.AddPath(document, WriteText("sub/b.txt", std::string(1234, 'x')));
    frame->Commands().CopyList();
    // Rows are words, characters, lines and name; the totals are sums: 2 + 1 = 3 words, 6 + 1,234
    // = 1,240 characters, 1 + 22 = 23 lines.
    const QString expected =
        "\r\n2\t6\t1\ta.txt\r\n1\t1,234\t22\tb.txt\r\nTotal Words 3\r\nTotal Characters 1,240\r\n"
        "Total Lines 23\r\nTotal Files 2\r\n";
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_EQ(document.GetList().Size(), 2u);

    // Cleared first, so the cut must put the text there itself rather than leave the copy's text
    // in place.
    QApplication::clipboard()->clear();
    frame->Commands().CutList();
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_TRUE(document.GetList().Empty());
    EXPECT_EQ(frame->View().Model().rowCount(), 0);
}

TEST_F(ClipboardAndDropTest, PasteTakesFileListsOfFileManagersButNeverPlainText) {
    const std::string a = WriteText("a.txt", "a");
    const std::string b = WriteText("b.txt", "b");
    const std::string c = WriteText("c.txt", "c");

    // Plain text naming an existing file adds nothing; only file-list formats are taken.
    QApplication::clipboard()->setText(QString::fromStdString(a));
    frame->Commands().PasteFiles();
    WaitForCount();
    EXPECT_TRUE(document.GetList().Empty());

    // The "#" comment line is not taken as a file; the list shows a then b although b was pasted
    // first.
    SetClipboard("text/uri-list", FileUrl(b) + "\r\n# a comment\r\n" + FileUrl(a) + "\r\n");
    frame->Commands().PasteFiles();
    WaitForCount();
    EXPECT_EQ(ListedNames(document), (std::vector<std::string>{"a.txt", "b.txt"}));

    // This format starts with the operation word, cut or copy, and then one address per line; the
    // word is not read as a file.
    SetClipboard("x-special/gnome-copied-files", "cut\n" + FileUrl(c));
    frame->Commands().PasteFiles();
    WaitForCount();
    EXPECT_EQ(ListedNames(document), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(ClipboardAndDropTest, DroppedFilesAndFoldersAreAddedInDropOrderAndEachDropAsksAnew) {
    WriteText("one/a.txt", "a");
    WriteText("two/b.txt", "b");
    const std::string loose = WriteText("c.txt", "c");
    QMimeData data;
    data.setData("text/uri-list",
                 FileUrl(dir.Path("one")) + "\r\n" + FileUrl(dir.Path("two")) + "\r\n" + FileUrl(loose) + "\r\n");
    // Yes to All answers the first folder, and the second folder of the same drop is then added
    // without a second question.
    AnswerWith(CYesNoAllDlg::YesToAll);
    ASSERT_TRUE(Drop(data));
    EXPECT_EQ(dialogTitles.size(), 1u) << "Yes to All covers the second folder of the drop";
    EXPECT_EQ(ListedNames(document), (std::vector<std::string>{"c.txt", "a.txt", "b.txt"}));

    WriteText("three/d.txt", "d");
    QMimeData next;
    next.setData("text/uri-list", FileUrl(dir.Path("three")));
    // No refuses the new folder, so three files remain, yet the question is asked again because
    // Yes to All held only for the earlier drop.
    AnswerWith(CYesNoAllDlg::No);
    ASSERT_TRUE(Drop(next));
    EXPECT_EQ(dialogTitles.size(), 2u) << "a new drop asks again";
    EXPECT_EQ(document.GetList().Size(), 3u);
}

// Text that names a file is refused at drag enter, so Drop returns false without sending a drop.
TEST_F(ClipboardAndDropTest, PlainTextIsNotADrop) {
    QMimeData data;
    data.setText(QString::fromStdString(WriteText("a.txt", "a")));
    EXPECT_FALSE(Drop(data));
    EXPECT_TRUE(document.GetList().Empty());
}

TEST_F(ClipboardAndDropTest, OpenAndExplorerHandTheFileOrItsFolderToTheDesktop) {
    CUrlCatcher desktop;
    const std::string a = WriteText("docs/a.txt", "a");
    const std::string b = WriteText("b.txt", "b");
    environment.AddPath(document, a);
    environment.AddPath(document, b);
    CLexitallyView& view = frame->View();

    emit view.doubleClicked(view.model()->index(0, 0));
    EXPECT_TRUE(desktop.opened.isEmpty()) << "a double-click with nothing selected does nothing";

    // With no current item, the folder of the last added file is opened, written with a trailing
    // slash.
    frame->OpenFolderInFileManager();
    EXPECT_EQ(desktop.opened, QStringList{QString::fromStdString(dir.Path("") + "/")})
        << "the folder of the last added";

    // Open hands over the file itself; the folder command hands over its folder with a trailing
    // slash.
    view.setCurrentIndex(view.model()->index(1, 0));  // docs/a.txt sorts after b.txt
    desktop.opened.clear();
    view.OpenAction()->trigger();
    frame->OpenFolderInFileManager();
    EXPECT_EQ(desktop.opened, (QStringList{QString::fromStdString(a), QString::fromStdString(dir.Path("docs/"))}));
}
