/*
 * Puts a level into a table text, but only after scanning the text for its conversions, so that a
 * row of another shape is never used as a format.
 */
#include "modules/tower/ui/skill/SkillLevelText.h"

#include <cctype>
#include <cstring>

#include "modules/common/KitScene.h"

namespace fightNS {
namespace {

constexpr int kNeedLevelText = 272;

// The conversions of a printf pattern, as their conversion letters ("%%" is none).
std::string conversions(const std::string& pattern) {
    std::string found;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        size_t j = i + 1;
        if (j < pattern.size() && pattern[j] == '%') {
            i = j;
            continue;
        }
        // Flags, width and precision are skipped: "%02d" yields "d". Length letters are not, so
        // "%ld" yields "l" and the row is shown unformatted.
        while (j < pattern.size() && (std::strchr("-+ #0", pattern[j]) != nullptr || std::isdigit(static_cast<unsigned char>(pattern[j])) || pattern[j] == '.'))
            ++j;
        // A "%" at the very end counts as "?", which also rules the row out.
        found += j < pattern.size() ? pattern[j] : '?';
        i = j;
    }
    return found;
}

}  // namespace

std::string skillLevelText(int level) {
    const std::string pattern = tableText(kNeedLevelText);
    const std::string kinds = conversions(pattern);
    if (kinds != "d" && kinds != "i") return pattern;
    return formatTableText(pattern.c_str(), std::to_string(level));
}

}  // namespace fightNS
