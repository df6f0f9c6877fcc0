#pragma once
// Fake office applications registered under the servers' identifiers, and a counting
// environment over them.
#include <memory>
#include <string>

#include "office/CountingEnvironment.h"
#include "support/FakeExcel.h"
#include "support/FakePowerPoint.h"
#include "support/FakeWord.h"
#include "support/TestEnvironment.h"

namespace fake {

// While it lives, "Word.Application", "Excel.Application" and "PowerPoint.Application"
// create the fakes held here (a test may replace one to stand for a new server process).
class CFakeOfficeServers {
public:
    CFakeOfficeServers();
    ~CFakeOfficeServers();
    CFakeOfficeServers(const CFakeOfficeServers&) = delete;
    CFakeOfficeServers& operator=(const CFakeOfficeServers&) = delete;

    Ref<WordApplication> word = std::make_shared<WordApplication>();
    Ref<ExcelApplication> excel = std::make_shared<ExcelApplication>();
    Ref<PptApplication> powerPoint = std::make_shared<PptApplication>();
    int wordCreations = 0;
    int excelCreations = 0;
    int powerPointCreations = 0;
};

// Settings in memory, a recording user interface, the seven counter prototypes, the office
// instances over the fakes and the word processor's text counting.
class CFakeOfficeEnvironment {
public:
    explicit CFakeOfficeEnvironment(bool startWord = true);

    // A file of one binary byte in a temporary folder: the counters check that files can be
    // opened, and the text counter must not take it for text.
    std::string File(const std::string& name) const { return files.Write(name, std::string(1, '\0')); }
    // A new entry for the path, counted by the counter that the prototypes select.
    std::unique_ptr<CFileEntry> Count(const std::string& path);
    // The last text that the word processor was given to count; empty when none.
    QString LastCountedText() const;

    CTestEnvironment test;
    CFakeOfficeServers servers;
    CCountingEnvironment counting{test.ui, false, false};
    CTempDir files;
};

}  // namespace fake
