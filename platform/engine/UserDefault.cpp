/*
 * Keeps settings as text in one map that mirrors a file. The constructor loads the file, getters
 * parse the stored text on each call, and setters format their value and go through set, which
 * marks the map dirty and rewrites the file. Because no type is stored, a value may be read as
 * another type whenever its text parses as one. dirty_ is cleared after a successful write alone.
 */
#include "engine/UserDefault.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace cocos2d {
namespace {

UserDefault* g_userDefault = nullptr;

// Raw tabs and newlines would be taken for the separators of the file format. The backslash is
// escaped as well, so that a stored backslash followed by "t" is not read back as a tab.
std::string escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// False for a dangling or unknown escape.
bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; reaching the end here means the escape is
        // cut short.
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

std::string formatNumber(const char* format, double value) {
    // 64 bytes leave ample room: "%.17g" needs about 24 characters at most, with sign and
    // exponent.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_userDefault) g_userDefault = new UserDefault();
    return g_userDefault;
}

void UserDefault::destroyInstance() {
    if (!g_userDefault) return;
    // Must come before the delete, as the class declares no destructor that would save.
    g_userDefault->flush();
    delete g_userDefault;
    g_userDefault = nullptr;
}

UserDefault::UserDefault() : path_(FileUtils::getInstance()->getWritablePath() + "UserDefault.txt") {
    load();
}

void UserDefault::load() {
    const std::string text = FileUtils::getInstance()->getStringFromFile(path_);
    std::istringstream in(text);
    std::string line;
    size_t skipped = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // The first tab is the separator, because tabs inside a key or value were written as
        // escapes.
        const size_t tab = line.find('\t');
        std::string key, value;
        // The order matters: a missing tab stops the test before substr uses its position, and key
        // is filled by unescape before it is checked for being empty.
        if (tab == std::string::npos || !unescape(line.substr(0, tab), key) ||
            !unescape(line.substr(tab + 1), value) || key.empty()) {
            ++skipped;
            continue;
        }
        // When a key occurs on several lines, the last one wins. Loading leaves dirty_ false, so
        // skipped lines stay in the file until the next write.
        values_[key] = value;
    }
    if (skipped) log("UserDefault: %zu malformed line(s) in %s ignored", skipped, path_.c_str());
}

// The pointer leads into the map and is good until that entry is erased; null means the key is
// absent, which differs from an empty value.
const std::string* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* v = find(key);
    if (!v) return defaultValue;
    if (*v == "true") return true;
    if (*v == "false") return false;
    // A value stored as an integer reads as a phone's user defaults read it: non-zero is true.
    errno = 0;
    // strtoll reports range errors through errno, which it does not reset on success, hence the
    // clearing above.
    char* end = nullptr;
    const long long n = std::strtoll(v->c_str(), &end, 10);
    // Empty text needs its own test, since parsing it also stops at the terminator. "2" reads as
    // true, while "yes" and "2x" give the default.
    if (v->empty() || errno != 0 || *end != '\0') return defaultValue;
    return n != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::string* v = find(key);
    if (!v || v->empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(v->c_str(), &end, 10);
    // long long holds values an int cannot: "3000000000" parses but is out of range and gives the
    // default, as do "1.5" and "true".
    if (errno != 0 || *end != '\0' || n < INT_MIN || n > INT_MAX) return defaultValue;
    return static_cast<int>(n);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    // The default survives the trip through double unchanged, as every float is exactly a double.
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const std::string* v = find(key);
    if (!v || v->empty()) return defaultValue;
    char* end = nullptr;
    const double d = std::strtod(v->c_str(), &end);
    // The whole text must be a number; "1.5x" gives the default and not 1.5.
    if (*end != '\0') return defaultValue;
    return d;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = find(key);
    // Returns the stored text whatever setter wrote it, so a bool reads as "true" or "false".
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

// Nine significant digits are enough to read the same float back: 0.1f is stored as "0.100000001".
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, formatNumber("%.9g", value));
}

// A double needs 17 digits for the same exact round trip.
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, formatNumber("%.17g", value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    // erase returns 0 for an absent key, and the file is then left untouched.
    if (values_.erase(key)) {
        dirty_ = true;
        flush();
    }
}

void UserDefault::set(const std::string& key, const std::string& value) {
    if (key.empty()) {
        log("UserDefault: empty key ignored");
        return;
    }
    auto it = values_.find(key);
    // Setting an unchanged value costs no file write, which matters as each real change rewrites
    // the whole file.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    dirty_ = true;
    flush();
}

bool UserDefault::flush() {
    if (!dirty_) return true;
    std::string text;
    for (const auto& kv : values_) text += escape(kv.first) + "\t" + escape(kv.second) + "\n";
    // A whole new file replaces the old one, so a full disk or a crash mid-write leaves the previous state.
    if (!FileUtils::getInstance()->writeStringToFile(text, path_)) {
        log("UserDefault: cannot write %s", path_.c_str());
        // dirty_ stays true, so a later flush tries again with the values still in memory.
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace cocos2d
