#pragma once
#include <cstddef>
#include <deque>

namespace office::automation {

// Whether two values share their data. A key of another type gives an overload of its own,
// found by its namespace.
template <typename Data>
bool SharesData(const Data& left, const Data& right) {
    return left.constData() == right.constData() && left.size() == right.size();
}

// The results worked out last from implicitly shared data (QByteArray, QString), found by the
// data's address and size: references that share one part or text find its result however
// often they are counted. An entry keeps its data, so the address cannot name other data while
// the entry is here; a few entries are enough for the references of one document and bound
// the memory held.
template <typename Data, typename Result, size_t kEntries = 8>
class CSharedDataCache {
public:
    const Result* Find(const Data& data) const {
        for (const Entry& entry : m_entries)
            if (SharesData(entry.data, data)) return &entry.result;
        return nullptr;
    }
    const Result& Add(const Data& data, Result result) {
        if (m_entries.size() == kEntries) m_entries.pop_front();
        return m_entries.emplace_back(Entry{data, std::move(result)}).result;
    }

private:
    struct Entry {
        Data data;
        Result result;
    };
    std::deque<Entry> m_entries;
};

}  // namespace office::automation
