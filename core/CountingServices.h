#pragma once

class CCounterRegistry;
class ITextCountService;

// What one thread that counts has of its own: the counter prototypes (bound to that
// thread's office applications) and the word processor's text counting.
class ICountingServices {
public:
    virtual ~ICountingServices() = default;
    virtual const CCounterRegistry& Registry() const = 0;
    virtual ITextCountService& TextCounting() = 0;
};
