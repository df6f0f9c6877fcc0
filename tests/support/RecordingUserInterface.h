#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/UserInterface.h"

// A user interface for tests: records every message and answers the folder question from
// a queue (No when the queue is empty).
class CRecordingUserInterface : public IUserInterface {
public:
    using Message = UserMessage;

    void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) override {
        messages.push_back({text, icon, topmost});
    }
    // Recorded, and shown like any message as a user interface without a list does.
    void ReportProblem(const CountProblem& problem) override {
        problems.push_back(problem);
        IUserInterface::ReportProblem(problem);
    }
    FolderAnswer AskAddFolder(const std::string& question, const std::string& title) override {
        questions.push_back(question);
        messageCountAtQuestion.push_back(messages.size());
        lastTitle = title;
        if (answers.empty()) return FolderAnswer::No;
        const FolderAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SetProcessing(bool reset) override { reset ? ++resets : ++ticks; }

    std::vector<Message> messages;
    std::vector<CountProblem> problems;
    std::vector<std::string> questions;
    std::deque<FolderAnswer> answers;
    std::vector<size_t> messageCountAtQuestion;  // messages shown before each question
    std::string lastTitle;
    int ticks = 0;
    int resets = 0;
};
