#pragma once
#include <clocale>
#include <initializer_list>
#include <string>

// Sets the C library's LC_NUMERIC, as the desktop does from the user's environment, for the
// life of a test, and puts the previous one back. Machines without the locale cannot show
// the fault; the test asks Active() and skips.
class CNumericLocale {
public:
    explicit CNumericLocale(std::initializer_list<const char*> names)
        : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : names)
            if (std::setlocale(LC_NUMERIC, name)) {
                m_active = true;
                break;
            }
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

    bool Active() const { return m_active; }

    static CNumericLocale German() { return CNumericLocale({"de_DE.UTF-8", "de_DE.utf8", "de_DE"}); }

private:
    std::string m_previous;
    bool m_active = false;
};
