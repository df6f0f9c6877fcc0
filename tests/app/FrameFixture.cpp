#include "FrameFixture.h"

#include "app/BackgroundCount.h"
#include "app/LexitallyApp.h"
#include "document/CountingPool.h"
#include "core/NumberFormat.h"
#include "core/TextCounter.h"

QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "lx_app_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: widgets of other tests may outlive any order of static destruction.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

FrameFixture::FrameFixture(Edition edition)
    : ownedDocument(MakeEditionDocument(CEditionProfile(edition))), document(*ownedDocument) {
    TestApplication();
    SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    environment.registry.Add(std::make_unique<CTextCounter>());
    ProgramContext context;
    context.profile = CEditionProfile(edition);
    context.programFolder = QString::fromStdString(dir.Path()) + QLatin1Char('/');
    context.helpFilePath = context.programFolder + QStringLiteral("help/index.html");
    document.SetApplicationName(context.profile.ApplicationName().toStdString());
    frame = std::make_unique<CMainFrame>(context, document);
    frame->SetDialogRunner([this](QDialog& dialog) {
        dialogTitles.push_back(dialog.windowTitle());
        dialogClasses.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        if (answers.empty()) return static_cast<int>(QDialog::Rejected);
        const auto answer = std::move(answers.front());
        answers.pop_front();
        return answer(dialog);
    });
    environment.countingUi = frame.get();
    pool = environment.MakePool();
    frame->AttachCounting(*pool, environment.registry);
}

void FrameFixture::WaitForCount() const { frame->Counting().WaitUntilFinished(); }

FrameFixture::~FrameFixture() {
    frame.reset();
    environment.countingUi = &environment.ui;
    SetNumberLocale(QLocale::system());
}
