#pragma once
#include <QString>

// The edition is chosen once, at start-up, by the name the program was started by.
enum class Edition : int { Standard = 0, Professional = 1, QuoteService = 2 };

// "lexitallypro" starts the professional edition, "quotera" the quote service, any other
// name the standard edition; compared without regard to case, extension ignored. Takes
// argv[0] as given (a link's own name, not its target).
Edition EditionFromProgramName(const QString& argv0);
// The application name, which is also the name of the edition's settings profile.
QString ApplicationName(Edition edition);
