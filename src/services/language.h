// A language is a number: the place of its code in a table that the host knows too.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zv {

inline constexpr std::array<std::string_view, 55> kLanguageCodes{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

inline constexpr int kEnglish = 13;

/// English for a code that is not in the table.
constexpr int languageIndex(std::string_view code) {
    const auto* found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? kEnglish
                                         : static_cast<int>(found - kLanguageCodes.begin());
}

}  // namespace zv
