#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CounterRegistry.h"
#include "core/Settings.h"
#include "core/TextCountService.h"
#include "support/RecordingUserInterface.h"

// Counts text by our statistics directly, standing in for the word processor where a test
// does not need it. Records the chunks it was given.
class CStatisticsTextCountService : public ITextCountService {
public:
    std::unique_ptr<ITextCountSession> Begin() override;
    std::vector<qsizetype> chunkSizes;
};

// Installs an in-memory settings store, a recording user interface and a text count
// service for the lifetime of a test, and restores the defaults afterwards.
class CTestEnvironment {
public:
    CTestEnvironment();
    ~CTestEnvironment();

    CMemorySettingsStore settings;
    CRecordingUserInterface ui;
    CStatisticsTextCountService textCounter;
    CCounterRegistry registry;  // empty until a test adds prototypes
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
