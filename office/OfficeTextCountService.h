#pragma once
#include "core/TextCountService.h"

class COfficeInstances;

// Counts a text in the word processor: each chunk becomes the whole content of one new,
// hidden document, which the word counter counts; the words and characters of all chunks
// are summed.
class COfficeTextCountService : public ITextCountService {
public:
    explicit COfficeTextCountService(COfficeInstances& instances) : m_instances(instances) {}
    std::unique_ptr<ITextCountSession> Begin(const CCountingContext& context) override;

private:
    COfficeInstances& m_instances;
};
