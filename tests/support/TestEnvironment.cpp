#include "support/TestEnvironment.h"

#include <fstream>
#include <random>

#include "document/CountJob.h"
#include "document/CountingPool.h"
#include "document/LexitallyDoc.h"
#include "text/TextStatistics.h"

namespace {

class CStatisticsSession : public ITextCountSession {
public:
    explicit CStatisticsSession(std::vector<qsizetype>& chunkSizes) : m_chunkSizes(chunkSizes) {}
    void AddChunk(QStringView chunk) override {
        m_chunkSizes.push_back(chunk.size());
        const auto statistics = ComputeTextStatistics(chunk);
        m_total.AddWordsCharacters(statistics.words, statistics.characters, statistics.charactersWithSpaces);
    }
    CCounts Finish() override { return m_total; }

private:
    std::vector<qsizetype>& m_chunkSizes;
    CCounts m_total;
};

}  // namespace

std::unique_ptr<ITextCountSession> CStatisticsTextCountService::Begin(const CCountingContext&) {
    return std::make_unique<CStatisticsSession>(chunkSizes);
}

namespace {

// The test's own services, lent to the pool's one worker.
class CLentServices : public ICountingServices {
public:
    explicit CLentServices(ICountingServices& services) : m_services(services) {}
    const CCounterRegistry& Registry() const override { return m_services.Registry(); }
    ITextCountService& TextCounting() override { return m_services.TextCounting(); }

private:
    ICountingServices& m_services;
};

}  // namespace

CTestEnvironment::CTestEnvironment() {
    SetSettingsStore(&settings);
    OverrideCountingCache(false, settings::kDefaultCharactersPerLine);
    OverrideIncludeObjects(std::nullopt);
}

CTestEnvironment::~CTestEnvironment() {
    SetSettingsStore(nullptr);
    OverrideCountingCache(false, settings::kDefaultCharactersPerLine);
    OverrideIncludeObjects(std::nullopt);
}

CCountingContext CTestEnvironment::Context() const {
    return CCountingContext(*countingUi, *countingRegistry, *textCounting, CountingSettings::Current(), stopToken);
}

std::unique_ptr<CCountingPool> CTestEnvironment::MakePool() {
    return std::make_unique<CCountingPool>(1,
                                           [this](IUserInterface&) { return std::make_unique<CLentServices>(*this); });
}

void CTestEnvironment::AddPaths(CLexitallyDoc& document, const std::vector<std::string>& paths) {
    auto pool = MakePool();
    CCountJob job(*pool, *countingUi, document, CountingSettings::Current(), stopToken);
    job.SetApplicationName(document.GetApplicationName());
    job.SetListedPaths(document.ListedPaths());
    job.AddPaths(paths);
}

void CTestEnvironment::Recount(CLexitallyDoc& document, const std::vector<CFileEntry*>& entries) {
    auto pool = MakePool();
    CCountJob(*pool, *countingUi, document, CountingSettings::Current(), stopToken).Recount(entries);
}

CTempDir::CTempDir() {
    std::random_device random;
    m_root = std::filesystem::temp_directory_path() / ("lexitally-test-" + std::to_string(random()));
    std::filesystem::create_directories(m_root);
}

CTempDir::~CTempDir() {
    std::error_code ignored;
    std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_root, ignored);
}

std::string CTempDir::Path(const std::string& relative) const {
    return relative.empty() ? m_root.string() : (m_root / relative).string();
}

std::string CTempDir::Write(const std::string& relative, const std::string& bytes) const {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string FixturePath(const std::string& relative) { return std::string(LEXITALLY_FIXTURES_DIR) + "/" + relative; }

std::string SamplePath(const std::string& relative) { return FixturePath("samples/real/" + relative); }
