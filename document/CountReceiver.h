#pragma once
#include <cstddef>
#include <memory>
#include <string>

class CFileEntry;

// How far a count has come: files counted (or left out) of the files found so far, and the
// file that the count waits for.
struct CountProgress {
    size_t done = 0;
    size_t found = 0;
    std::string currentFile;
};

// Where a count hands its results, one file after another in the order of the walk.
class ICountReceiver {
public:
    virtual ~ICountReceiver() = default;
    // A new file was counted: it joins the list.
    virtual void FileCounted(std::unique_ptr<CFileEntry> entry) = 0;
    // A listed file was counted again; counted holds the new counts.
    virtual void FileRecounted(CFileEntry& entry, const CFileEntry& counted) = 0;
    // A file or folder could not be counted or read; the user has been told.
    virtual void FileLeftOut() = 0;
    virtual void CountProgressed(const CountProgress&) {}
};
