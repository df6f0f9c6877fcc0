#include "core/CountingServices.h"

#include <stdexcept>

#include "core/CounterRegistry.h"

namespace {

// Used before an interface is installed: messages go nowhere and every folder is refused.
class CSilentUserInterface : public IUserInterface {
public:
    void ShowMessage(const std::string&, MessageIcon, bool) override {}
    FolderAnswer AskAddFolder(const std::string&, const std::string&) override { return FolderAnswer::No; }
    void SetProcessing(bool) override {}
};

IUserInterface* g_ui = nullptr;
CCounterRegistry* g_registry = nullptr;
ITextCountService* g_textCountService = nullptr;

}  // namespace

IUserInterface& Ui() {
    static CSilentUserInterface silent;
    return g_ui ? *g_ui : silent;
}

void SetUserInterface(IUserInterface* ui) { g_ui = ui; }

CCounterRegistry& Registry() {
    static CCounterRegistry empty;
    return g_registry ? *g_registry : empty;
}

void SetCounterRegistry(CCounterRegistry* registry) { g_registry = registry; }

ITextCountService& TextCountService() {
    if (!g_textCountService) throw std::logic_error("no text count service installed");
    return *g_textCountService;
}

void SetTextCountService(ITextCountService* service) { g_textCountService = service; }
bool HasTextCountService() { return g_textCountService != nullptr; }
