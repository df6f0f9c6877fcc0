#pragma once
#include <memory>
#include <string>

#include "core/TextSink.h"

// Takes the text of the files a count job counts: a sink per file, made and filled on the
// worker that counts it, handed back on the job's thread in walk order for each file counted.
class ITextCollector {
public:
    virtual ~ITextCollector() = default;
    // Called on a worker thread.
    virtual std::unique_ptr<ITextSink> MakeSink() = 0;
    // Called on the worker once the count of a file has filled its sink, before the sink goes
    // to the job's thread: what can be done with the text on the worker is done here.
    virtual void SinkFilled(ITextSink& /*sink*/) {}
    virtual void FileCollected(const std::string& path, std::unique_ptr<ITextSink> sink) = 0;
    // Called on the job's thread once every file is handed over: a collector that works on in
    // the background finishes here, so that whoever waits for the job does not wait for it.
    virtual void CollectionEnded() {}
};
