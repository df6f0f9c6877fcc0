#pragma once
#include "core/TextCountService.h"

// Counts a text in the word processor: each chunk becomes the whole content of one new,
// hidden document, which the word counter counts; the words and characters of all chunks
// are summed.
class COfficeTextCountService : public ITextCountService {
public:
    std::unique_ptr<ITextCountSession> Begin() override;
};
