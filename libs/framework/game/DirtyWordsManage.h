#pragma once
#include <string>

namespace fightNS {

// Checks and cleans typed text against the forbidden words of the table store
// ("excelData/DirtyWords.bin", read at every call, rows in file order). Words match byte for
// byte, case-sensitive; an empty word occurs in every text. Stateless; main thread only.
class DirtyWordsManage {
public:
    // True when some word of the table occurs in the text.
    static bool isIncludeDirtyWords(std::string& text);
    static bool isIncludeDirtyWords(const char* text);
    // Replaces each occurrence of every word, rows in order, by one "*" (an empty word puts
    // one "*" in front); later words are searched in the text as already changed. The text
    // is changed in place and a copy returned.
    static std::string checkTheStrAndChange(std::string& text);
};

}  // namespace fightNS
