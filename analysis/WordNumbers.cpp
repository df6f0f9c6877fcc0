#include "analysis/WordNumbers.h"

// One lock for all the words a piece of text brought, not one per word.
void CWordNumbers::Number(FileSegments& file) {
    if (file.wordNumbers.size() == file.words.size()) return;
    std::lock_guard lock(m_mutex);
    for (size_t index = file.wordNumbers.size(); index < file.words.size(); ++index) {
        const auto [entry, added] = m_numbers.try_emplace(file.words[index], static_cast<uint32_t>(m_numbers.size()));
        file.wordNumbers.push_back(entry->second);
    }
}
