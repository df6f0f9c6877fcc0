#include "support/FakeOffice.h"

#include <stdexcept>

#include "office/AutomationServers.h"

namespace fake {

CFakeOfficeServers::CFakeOfficeServers() {
    auto& servers = office::CAutomationServers::Instance();
    servers.Register("Word.Application", [this] {
        ++wordCreations;
        return word;
    });
    servers.Register("Excel.Application", [this] {
        ++excelCreations;
        return excel;
    });
    servers.Register("PowerPoint.Application", [this] {
        ++powerPointCreations;
        return powerPoint;
    });
}

CFakeOfficeServers::~CFakeOfficeServers() {
    auto& servers = office::CAutomationServers::Instance();
    for (const char* progId : {"Word.Application", "Excel.Application", "PowerPoint.Application"})
        servers.Unregister(progId);
}

CFakeOfficeEnvironment::CFakeOfficeEnvironment(bool startWord) {
    test.countingRegistry = &counting.Registry();
    test.textCounting = &counting.TextCounting();
    if (startWord && !counting.Start()) throw std::logic_error("the fake word processor did not start");
}

std::unique_ptr<CFileEntry> CFakeOfficeEnvironment::Count(const std::string& path) {
    auto entry = std::make_unique<CFileEntry>(path);
    if (!counting.Registry().SelectCounter(*entry)) throw std::logic_error("no counter accepts " + path);
    entry->GetCounter()->Count(test.Context());
    return entry;
}

QString CFakeOfficeEnvironment::LastCountedText() const {
    const auto& chunks = servers.word->documents->chunks;
    return chunks.empty() ? QString() : chunks.back();
}

}  // namespace fake
