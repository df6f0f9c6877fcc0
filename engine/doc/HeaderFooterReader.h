#pragma once
#include <QByteArray>
#include <vector>

#include "engine/doc/Fib.h"
#include "engine/doc/StoryReader.h"
#include "engine/model/WordModel.h"

namespace engine::doc {

// The sections of a document with their headers and footers, from the header story and
// the PlcfHdd that divides it.
class HeaderFooterReader {
public:
    HeaderFooterReader(const Fib& fib, const QByteArray& table, const StoryReader& stories)
        : m_fib(fib), m_table(table), m_stories(stories) {}

    std::vector<WordSection> Read() const;

private:
    const Fib& m_fib;
    const QByteArray& m_table;
    const StoryReader& m_stories;
};

}  // namespace engine::doc
