#pragma once
#include <QStringView>
#include <cstdint>

// Words, characters and characters with spaces of a text, by the word processor's rules
// (docs/word-counting.md).
struct TextStatistics {
    uint32_t words = 0;
    uint32_t characters = 0;            // without spaces
    uint32_t charactersWithSpaces = 0;  // with spaces and tabs
};

TextStatistics ComputeTextStatistics(QStringView text);
