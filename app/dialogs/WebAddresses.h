#pragma once

// The addresses that the About boxes show and open.
namespace web {
inline constexpr const char* kMakerHomePage = "https://www.northgate-software.example/";
inline constexpr const char* kProductPage = "https://www.northgate-software.example/lexitally";
inline constexpr const char* kSupportMail = "support@northgate-software.example";
inline constexpr const char* kQuoteServiceHelpPage = "https://quotes.verbalis.example/help";
inline constexpr const char* kQuoteServiceSupportMail = "quotes@verbalis.example";
}  // namespace web
