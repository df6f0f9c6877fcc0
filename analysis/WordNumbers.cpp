#include "analysis/WordNumbers.h"

// One lock for all the words a piece of text brought, not one per word.
void CWordNumbers::Number(FileSegments& file) {
    if (file.wordNumbers.size() == file.words.size()) return;
    std::lock_guard lock(m_mutex);
    for (size_t index = file.wordNumbers.size(); index < file.words.size(); ++index) {
        auto found = m_numbers.constFind(file.words[index]);
        if (found == m_numbers.cend())
            found = m_numbers.insert(file.words[index], static_cast<uint32_t>(m_numbers.size()));
        file.wordNumbers.push_back(*found);
    }
}
