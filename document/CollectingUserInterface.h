#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/UserInterface.h"

// The user interface of a counting worker: it keeps the messages of the file being counted,
// which the count hands on in walk order. A worker never asks the folder question.
class CCollectingUserInterface : public IUserInterface {
public:
    void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) override {
        m_messages.push_back({text, icon, topmost});
    }
    FolderAnswer AskAddFolder(const std::string&, const std::string&) override { return FolderAnswer::No; }
    void SetProcessing(bool) override {}

    // The messages collected since the last call.
    std::vector<UserMessage> Take() { return std::exchange(m_messages, {}); }
    // Shows the messages collected on another user interface.
    static void ShowAll(const std::vector<UserMessage>& messages, IUserInterface& ui) {
        for (const auto& message : messages) ui.ShowMessage(message.text, message.icon, message.topmost);
    }

private:
    std::vector<UserMessage> m_messages;
};
