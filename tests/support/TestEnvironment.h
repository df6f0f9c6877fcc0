#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CounterRegistry.h"
#include "core/CountingContext.h"
#include "core/CountingServices.h"
#include "core/Settings.h"
#include "core/TextCountService.h"
#include "support/RecordingUserInterface.h"

// Counts text by our statistics directly, standing in for the word processor where a test
// does not need it. Records the chunks it was given.
class CStatisticsTextCountService : public ITextCountService {
public:
    std::unique_ptr<ITextCountSession> Begin(const CCountingContext& context) override;
    std::vector<qsizetype> chunkSizes;
};

class CCountingPool;
class CLexitallyDoc;

// Installs an in-memory settings store for the lifetime of a test and restores the defaults
// afterwards; holds a recording user interface, counter prototypes and a text count
// service, which counts run with.
class CTestEnvironment : public ICountingServices {
public:
    CTestEnvironment();
    ~CTestEnvironment() override;

    const CCounterRegistry& Registry() const override { return *countingRegistry; }
    ITextCountService& TextCounting() override { return *textCounting; }
    // A context over the recording user interface, the prototypes and the text counting.
    CCountingContext Context() const;
    // Counts the paths into the document as the program does (one worker), the folder
    // question and the messages going to the recording user interface.
    void AddPaths(CLexitallyDoc& document, const std::vector<std::string>& paths);
    void AddPath(CLexitallyDoc& document, const std::string& path) { AddPaths(document, {path}); }
    void Recount(CLexitallyDoc& document, const std::vector<CFileEntry*>& entries);

    CMemorySettingsStore settings;
    CRecordingUserInterface ui;
    CStatisticsTextCountService textCounter;
    CCounterRegistry registry;  // empty until a test adds prototypes
    // What counts use: the two above unless a test lends others (the office counters).
    const CCounterRegistry* countingRegistry = &registry;
    ITextCountService* textCounting = &textCounter;
    IUserInterface* countingUi = &ui;  // where counts report; a window test gives the window
    CStopToken stopToken;

    // A pool of one worker over this environment's services.
    std::unique_ptr<CCountingPool> MakePool();
};

// A temporary folder for a test's files, removed afterwards.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    std::string Path(const std::string& relative = {}) const;
    // Writes a file (creating folders) and returns its path.
    std::string Write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path m_root;
};

std::string FixturePath(const std::string& relative);
std::string SamplePath(const std::string& relative);
