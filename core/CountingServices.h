#pragma once
#include "core/UserInterface.h"

class CCounterRegistry;
class ITextCountService;

// The services that counters and the file list reach from anywhere: the user interface,
// the counter prototypes and the text counting of the word processor. The application
// (or a test) installs them at start-up.
IUserInterface& Ui();
void SetUserInterface(IUserInterface* ui);

CCounterRegistry& Registry();
void SetCounterRegistry(CCounterRegistry* registry);

ITextCountService& TextCountService();
void SetTextCountService(ITextCountService* service);
bool HasTextCountService();
