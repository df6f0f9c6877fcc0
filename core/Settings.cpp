/*
 * Keeps the settings store in use and the cached counting settings. Settings() hands out the store
 * given to SetSettingsStore, or an in-memory fallback until one is given. Flags are stored as the
 * ints 1 and 0 in the application section "". Characters-with-spaces and characters-per-line live
 * in globals that the setters write through the store, while Include Objects is read from the
 * store at each use unless an override is set.
 */
#include "core/Settings.h"

#include "core/CountingContext.h"
#include "core/Exceptions.h"
#include "core/Strings.h"
#include "core/UserInterface.h"

namespace {
// Not owned: whoever sets it keeps it alive while it is in use.
ISettingsStore* g_store = nullptr;
bool g_charactersWithSpaces = false;
uint32_t g_charactersPerLine = settings::kDefaultCharactersPerLine;
// Empty means no override, so IncludeObjects reads the store.
std::optional<bool> g_includeObjectsOverride;

// Section and name joined by a line feed; section "" with name "Word Rate" gives "\nWord Rate".
// Ints and strings sit in separate maps, so one key may hold both, and Has looks in each.
std::string Key(const std::string& section, const std::string& name) { return section + '\n' + name; }
}  // namespace

int CMemorySettingsStore::GetProfileInt(const std::string& section, const std::string& name, int defaultValue) {
    auto found = m_ints.find(Key(section, name));
    return found == m_ints.end() ? defaultValue : found->second;
}

bool CMemorySettingsStore::WriteProfileInt(const std::string& section, const std::string& name, int value) {
    // A read-only store refuses the write and returns false, which WriteProfileFlag turns into a
    // message and an exception.
    if (m_readOnly) return false;
    m_ints[Key(section, name)] = value;
    return true;
}

std::string CMemorySettingsStore::GetProfileString(const std::string& section, const std::string& name,
                                                   const std::string& defaultValue) {
    auto found = m_strings.find(Key(section, name));
    return found == m_strings.end() ? defaultValue : found->second;
}

bool CMemorySettingsStore::WriteProfileString(const std::string& section, const std::string& name,
                                              const std::string& value) {
    if (m_readOnly) return false;
    m_strings[Key(section, name)] = value;
    return true;
}

bool CMemorySettingsStore::Has(const std::string& section, const std::string& name) const {
    return m_ints.count(Key(section, name)) != 0 || m_strings.count(Key(section, name)) != 0;
}

ISettingsStore& Settings() {
    // Serves every caller before SetSettingsStore is called, or after it is given nullptr.
    static CMemorySettingsStore fallback;
    return g_store ? *g_store : fallback;
}

void SetSettingsStore(ISettingsStore* store) { g_store = store; }

bool GetProfileFlag(const std::string& name, bool defaultValue) {
    // An absent value gives the default; any nonzero stored int counts as true.
    return Settings().GetProfileInt("", name, defaultValue ? 1 : 0) != 0;
}

void WriteProfileFlag(IUserInterface& ui, const std::string& name, bool value) {
    if (!Settings().WriteProfileInt("", name, value ? 1 : 0)) {
        ui.ShowMessage(FormatString(IDS_SETTING_NOT_SAVED, name), MessageIcon::Information, false);
        // Thrown after the message, so SetCharactersWithSpaces leaves its cache unchanged when the
        // write fails.
        throw CUserException();
    }
}

bool CachedCharactersWithSpaces() { return g_charactersWithSpaces; }
uint32_t CachedCharactersPerLine() { return g_charactersPerLine; }

void SetCharactersWithSpaces(IUserInterface& ui, bool withSpaces) {
    WriteProfileFlag(ui, settings::kCharactersWithSpaces, withSpaces);
    g_charactersWithSpaces = withSpaces;
}

void SetCharactersPerLine(uint32_t charactersPerLine) {
    // The result of the write is ignored: the cache takes the new value even when the store
    // refused it.
    Settings().WriteProfileInt("", settings::kCharactersPerLine, static_cast<int>(charactersPerLine));
    g_charactersPerLine = charactersPerLine;
}

void SynchroniseCountingSettings(IUserInterface& ui) {
    // Reading and then writing back stores the defaults on a first run. A failed flag write throws
    // before characters per line is read or cached.
    SetCharactersWithSpaces(ui, GetProfileFlag(settings::kCharactersWithSpaces, false));
    SetCharactersPerLine(static_cast<uint32_t>(
        Settings().GetProfileInt("", settings::kCharactersPerLine, settings::kDefaultCharactersPerLine)));
}

void OverrideCountingCache(bool withSpaces, uint32_t charactersPerLine) {
    // The store is left as it was; a later SynchroniseCountingSettings replaces both values.
    g_charactersWithSpaces = withSpaces;
    g_charactersPerLine = charactersPerLine;
}

bool IncludeObjects() {
    if (g_includeObjectsOverride) return *g_includeObjectsOverride;
    return GetProfileFlag(settings::kIncludeObjects, true);
}

void OverrideIncludeObjects(std::optional<bool> value) { g_includeObjectsOverride = value; }

CountingSettings CountingSettings::Current() {
    const int pdfTimeLimit =
        Settings().GetProfileInt("", settings::kPdfTimeLimit, settings::kDefaultPdfTimeLimitSeconds);
    return {IncludeObjects(), CachedCharactersWithSpaces(), CachedCharactersPerLine(),
            pdfTimeLimit > 0 ? pdfTimeLimit : settings::kDefaultPdfTimeLimitSeconds};
}
