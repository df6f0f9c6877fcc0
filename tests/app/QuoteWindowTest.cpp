/*
 * Drives the quote edition's request, upload, check and FTP-server commands against local HTTP and
 * FTP servers from CQuoteServers. The fixture writes the servers into the settings before the
 * document reads them, and swaps the URL opener for one that records each address, so no browser
 * opens. Tests trigger actions and then look at the server's posts and remote files, the progress
 * dialog, the opened URLs and the document's current quote number.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "FrameFixture.h"
#include "app/DesktopOpen.h"
#include "app/MainActions.h"
#include "app/QuoteWindow.h"
#include "app/ReferenceView.h"
#include "app/dialogs/FtpProgressDlg.h"
#include "app/dialogs/FtpServerDlg.h"
#include "app/dialogs/QuoteNumberDlg.h"
#include "app/dialogs/YesNoAllDlg.h"
#include "core/Strings.h"
#include "quote/VerbalisDoc.h"
#include "support/QuoteServers.h"

namespace {

// The quote window against local servers, the browser replaced by a recorder.
class QuoteWindowTest : public FrameFixture {
protected:
    // Configure runs before ReadSettings, so the document points at the local servers; the opener
    // records the URL and returns true as if it had opened.
    QuoteWindowTest() : FrameFixture(Edition::QuoteService), quoteDocument(dynamic_cast<CVerbalisDoc&>(document)) {
        servers.Configure(environment.settings);
        quoteDocument.ReadSettings();
        SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
    }
    // Clears the opener, so it no longer refers to this fixture's vector once the fixture is gone.
    ~QuoteWindowTest() override { SetUrlOpener({}); }
    // A port of 0 means the FTP server did not start, and its error text is shown.
    void SetUp() override { ASSERT_NE(servers.ftp->Port(), 0) << servers.ftp->Error().toStdString(); }

    QAction& Action(Command command) const { return *frame->Actions().Get(command); }
    void AddFiles(const std::vector<std::string>& paths) {
        frame->Commands().AddPaths(paths);
        WaitForCount();
    }

    CQuoteServers servers;
    CVerbalisDoc& quoteDocument;
    std::vector<QString> opened;
};

}  // namespace

TEST_F(QuoteWindowTest, RequestThenUploadThroughTheProgressDialog) {
    // With an empty list, neither requesting nor uploading is offered.
    EXPECT_FALSE(Action(Command::RequestQuote).isEnabled());
    EXPECT_FALSE(Action(Command::Upload).isEnabled());
    AddFiles({WriteText("a.txt", "one two"), WriteText("b.txt", "three")});
    frame->ReferenceView()->AddPaths({WriteText("refs/style.txt", "house style")});
    ASSERT_TRUE(Action(Command::RequestQuote).isEnabled());

    QStringList statuses;
    // Each time the progress dialog is shown, its title is added; the request shows it three
    // times.
    QObject::connect(&frame->QuoteWindow()->ProgressDialog(), &CFtpProgressDlg::Shown, frame.get(),
                     [&] { statuses << frame->QuoteWindow()->ProgressDialog().windowTitle(); });
    Action(Command::RequestQuote).trigger();
    const std::string quote = quoteDocument.CurrentQuoteNumber();
    ASSERT_FALSE(quote.empty()) << dialogTitles.size();
    EXPECT_EQ(statuses, (QStringList{"Verbalis Quotera", "Verbalis Quotera", "Verbalis Quotera"}));
    // The request posts once and opens one URL on the local HTTP port carrying the new quote
    // number.
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("http://127.0.0.1:%1/iq.asp?q=%2")
                                               .arg(servers.http->Port())
                                               .arg(QString::fromStdString(quote))});
    EXPECT_EQ(servers.Posts().size(), 1u);
    // After a request, Request stays off until the list changes, and Upload turns on.
    EXPECT_FALSE(Action(Command::RequestQuote).isEnabled());
    ASSERT_TRUE(Action(Command::Upload).isEnabled());

    Action(Command::Upload).trigger();
    // List files are prefixed with their position in the list, the reference file carries its own
    // prefix, and iqfiledetails.dll comes from the request.
    EXPECT_EQ(servers.RemoteFiles("/ftpusers/" + quote),
              (std::vector<std::string>{"0000-a.txt", "0001-b.txt", "8000-style.txt", "iqfiledetails.dll"}));
    EXPECT_EQ(frame->QuoteWindow()->ProgressDialog().StatusText(), "style.txt (0 of 0  KBytes transferred)");
}

TEST_F(QuoteWindowTest, CancelInTheDialogStopsTheUploadAndLeavesNoFile) {
    // An 8 MiB file gives the upload a transfer to cut short.
    AddFiles({WriteText("a.txt", std::string(8 * 1024 * 1024, 'a'))});
    Action(Command::RequestQuote).trigger();
    const std::string quote = quoteDocument.CurrentQuoteNumber();
    ASSERT_FALSE(quote.empty());
    CFtpProgressDlg& progress = frame->QuoteWindow()->ProgressDialog();
    // Rejecting the dialog as soon as it is shown cancels the upload; the link is removed
    // afterwards, so later showings are not rejected.
    const auto cancel = QObject::connect(&progress, &CFtpProgressDlg::Shown, frame.get(), [&] { progress.reject(); });
    Action(Command::Upload).trigger();
    QObject::disconnect(cancel);
    EXPECT_TRUE(progress.isHidden());
    // Only the request's file is left, so the cancelled transfer left nothing behind.
    EXPECT_EQ(servers.RemoteFiles("/ftpusers/" + quote), std::vector<std::string>{"iqfiledetails.dll"});
    EXPECT_TRUE(Action(Command::Upload).isEnabled()) << "the next upload starts clean";
}

TEST_F(QuoteWindowTest, CheckAsksForTheNumberAndRefusesAWrongOne) {
    AddFiles({WriteText("a.txt", "one two")});
    Action(Command::RequestQuote).trigger();
    const QString quote = QString::fromStdString(quoteDocument.CurrentQuoteNumber());
    opened.clear();
    // With no current number, Check has to ask for one.
    quoteDocument.SetCurrentQuoteNumber({});
    Answer([quote](QDialog& dialog) {
        auto& ask = dynamic_cast<CQuoteNumberDlg&>(dialog);
        // A malformed number is refused: the message box is answered Ok by the answer queued
        // below, and the dialog stays open with result Rejected.
        ask.SetNumber(QStringLiteral("0322712a-7046"));
        ask.accept();  // refused with the message answered below; the dialog stays
        EXPECT_EQ(ask.result(), QDialog::Rejected);
        ask.SetNumber(quote);
        ask.accept();
        return ask.result();
    });
    AnswerWith(QMessageBox::Ok);
    Action(Command::CheckPreviousQuote).trigger();
    ASSERT_GE(dialogTitles.size(), 2u);
    EXPECT_EQ(dialogClasses[dialogClasses.size() - 2], "CQuoteNumberDlg");
    EXPECT_EQ(dialogClasses.back(), "QMessageBox") << "the message about the form of the number";
    EXPECT_EQ(opened, std::vector<QString>{
                          QStringLiteral("http://127.0.0.1:%1/iq.asp?q=%2").arg(servers.http->Port()).arg(quote)});
    // The accepted number becomes the current one, and its URL is opened.
    EXPECT_EQ(quoteDocument.CurrentQuoteNumber(), quote.toStdString());
}

TEST_F(QuoteWindowTest, FtpServerDialogStoresTheAddress) {
    Answer([](QDialog& dialog) {
        // The field starts with the local server's address written by Configure.
        auto* address = dialog.findChild<QLineEdit*>(QStringLiteral("ftpServerAddress"));
        EXPECT_EQ(address->text(), "127.0.0.1");
        address->setText(QStringLiteral("192.168.1.20"));
        dialog.accept();
        return dialog.result();
    });
    Action(Command::FtpServer).trigger();
    EXPECT_EQ(quoteDocument.Ftp().GetServerAddressText(), "192.168.1.20");
    EXPECT_EQ(static_cast<uint32_t>(environment.settings.GetProfileInt("", settings::kFtpIpAddress, 0)), 0xC0A80114u);
}

TEST(Ipv4Test, ParsesFourNumbersUpTo255) {
    EXPECT_EQ(ParseIpv4(QStringLiteral("10.0.0.1")), 0x0A000001u);
    EXPECT_EQ(ParseIpv4(QStringLiteral("255.255.255.255")), 0xFFFFFFFFu);
    // Refused are a part above 255, three or five parts, an empty part, letters and the empty
    // string.
    for (const char* wrong : {"256.0.0.1", "1.2.3", "1.2.3.4.5", "1..2.3", "a.b.c.d", ""})
        EXPECT_FALSE(ParseIpv4(QString::fromLatin1(wrong))) << wrong;
    EXPECT_EQ(FormatIpv4(0xC0A80114), "192.168.1.20");
}

TEST_F(QuoteWindowTest, ReferenceViewTakesFoldersAfterTheQuestionAndRemoves) {
    WriteText("refs/one.txt", "1");
    WriteText("refs/two.txt", "2");
    // Yes answers the question about the refs folder.
    AnswerWith(CYesNoAllDlg::Yes);
    CReferenceView& view = *frame->ReferenceView();
    view.AddPaths({dir.Path("refs")});
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "one.txt");
    // Reference files do not mark the document modified.
    EXPECT_FALSE(quoteDocument.IsModified()) << "reference files do not ask for a new quote";
    view.topLevelItem(0)->setSelected(true);
    // Removing the selected first item leaves two.txt alone.
    view.RemoveSelected();
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "two.txt");
}
