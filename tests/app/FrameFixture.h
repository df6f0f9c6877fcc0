#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "document/LexitallyDoc.h"
#include "document/CountingPool.h"
#include "support/TestEnvironment.h"

// The one QApplication of the test program, made on first use.
QApplication& TestApplication();

// A main window over a fresh file list, with the text counter, in-memory settings and an
// English number format. Dialogs are answered by the test instead of a user: each one is
// handed to the next answer in the queue (or rejected when there is none) and recorded.
class FrameFixture : public ::testing::Test {
protected:
    explicit FrameFixture(Edition edition = Edition::Standard);
    ~FrameFixture() override;

    using DialogAnswer = std::function<int(QDialog&)>;
    void Answer(DialogAnswer answer) { answers.push_back(std::move(answer)); }
    // An answer that only returns the result.
    void AnswerWith(int result) {
        Answer([result](QDialog&) { return result; });
    }

    // Writes a text file of the given words and returns its path.
    std::string WriteText(const std::string& relative, const std::string& text) const {
        return dir.Write(relative, text);
    }
    void ProcessEvents() const { QApplication::processEvents(); }
    // Waits for the count that a command started in the background.
    void WaitForCount() const;

    CTestEnvironment environment;
    CTempDir dir;
    std::unique_ptr<CLexitallyDoc> ownedDocument;  // the edition's document
    CLexitallyDoc& document;
    std::unique_ptr<CCountingPool> pool;
    std::unique_ptr<CMainFrame> frame;
    std::deque<DialogAnswer> answers;
    std::vector<QString> dialogTitles;  // window titles of the dialogs shown, in order
    std::vector<QString> dialogClasses;
};
