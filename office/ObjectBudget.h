#pragma once
#include <QtGlobal>
#include <string>

// Bounds how many embedded objects one file may open, all levels together. The nesting bound
// alone lets a file of a few kilobytes refer twice to one embedded document at each of 30
// levels, which opens 2^30 documents; past the budget the file fails with a dispatch error
// that names the reason. The budget of expanded text (limits::kMaxExpandedText) is the file's
// too, embedded documents included. It also remembers the file's reports of objects left out,
// so that each is told once.
class CObjectBudget {
public:
    // One thousand: real documents embed a few dozen objects, a long report a few hundred.
    static constexpr int kMaxObjects = 1000;

    // Begins the budget of a file; an object's count inside that file keeps spending it.
    CObjectBudget();
    ~CObjectBudget();
    CObjectBudget(const CObjectBudget&) = delete;
    CObjectBudget& operator=(const CObjectBudget&) = delete;

    // Takes one object from the budget of the file being counted; throws past the budget.
    static void Spend();
    // Takes a document's expanded text (engine/model/ExpandedText.h) from the budget of the
    // file being counted, or of the document alone when no file is; throws DocumentError past
    // limits::kMaxExpandedText.
    static void SpendText(qint64 units);
    // Whether a report about an object has not been made yet in the file being counted.
    static bool IsFirstReport(const std::string& message);
};
