/*
 * Reads and writes the text manifests of sound projects and sample banks. splitLines() turns the
 * bytes into lists of words, the parsers check keywords and word counts, and the writers produce
 * the same layout. parseProject() fills its result as it reads, so after a false return `out` may
 * hold part of a project and should not be used.
 */
#include "sound/BankManifest.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace sound {
namespace {

std::vector<std::vector<std::string>> splitLines(const char* data, std::size_t size) {
    std::vector<std::vector<std::string>> lines;
    // Null data reads as an empty text, which both parsers then refuse.
    std::istringstream in(std::string(data != nullptr ? data : "", data != nullptr ? size : 0));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // '#' counts only in the first column; after leading spaces it becomes a word that the
        // parsers do not know.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> fields;
        std::string w;
        while (words >> w) fields.push_back(w);
        // Lines of blanks alone are dropped, so every list has a first word and callers may read
        // f[0].
        if (!fields.empty()) lines.push_back(fields);
    }
    return lines;
}

bool parseDuration(const std::string& text, long& out) {
    // strtol reports overflow through errno but does not clear it on success, so an older error
    // would look like a failure here.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole word must be a number of zero or more: "12ms", "abc" and "-1" are refused, and
    // `out` is then left alone.
    if (errno != 0 || end == text.c_str() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

bool endsWithNewline(const char* data, std::size_t size) { return data != nullptr && size > 0 && data[size - 1] == '\n'; }

}  // namespace

bool parseProject(const char* data, std::size_t size, ProjectManifest& out, std::string& error) {
    out = ProjectManifest();
    bool ended = false;
    for (const auto& f : splitLines(data, size)) {
        // Comments and blank lines may still follow the end line, since splitLines() has already
        // removed them.
        if (ended) {
            error = "a line after the end line";
            return false;
        }
        if (f[0] == "end" && f.size() == 2) {
            long count = 0;
            // The count covers the events read so far, repeated names included: "end 3" after two
            // event lines is refused.
            if (!parseDuration(f[1], count) || static_cast<std::size_t>(count) != out.events.size()) {
                error = "the end line counts " + f[1] + " events, the file holds " + std::to_string(out.events.size());
                return false;
            }
            ended = true;
        } else if (f[0] == "project" && f.size() == 2) {
            out.name = f[1];
        } else if (f[0] == "bank" && f.size() == 2) {
            out.bank = f[1];
        } else if (f[0] == "event" && f.size() == 3) {
            ManifestEvent e;
            e.name = f[1];
            if (!parseDuration(f[2], e.durationMs)) {
                error = "bad duration for event " + f[1];
                return false;
            }
            out.events.push_back(e);
        } else {
            error = "unexpected line starting with " + f[0];
            return false;
        }
    }
    if (out.name.empty() || out.bank.empty()) {
        error = "project or bank name missing";
        return false;
    }
    // A file cut short loses its end line or the newline after it.
    if (!ended || !endsWithNewline(data, size)) {
        error = "truncated: no end line";
        return false;
    }
    return true;
}

bool parseSampleBank(const char* data, std::size_t size, std::string& bankName, std::string& error) {
    bankName.clear();
    const auto lines = splitLines(data, size);
    if (lines.size() != 1 || lines[0].size() != 2 || lines[0][0] != "samples") {
        error = "not a sample bank";
        return false;
    }
    // Without this check a name cut from "music" to "mus" would pass as a valid shorter one.
    if (!endsWithNewline(data, size)) {
        error = "truncated: no newline after the bank name";
        return false;
    }
    bankName = lines[0][1];
    return true;
}

// Names are written as they are, so each must be one word without blanks: "event big bang 100" has
// four words, and parseProject() refuses it.
std::string writeProject(const ProjectManifest& project) {
    std::ostringstream out;
    out << "project " << project.name << "\n" << "bank " << project.bank << "\n";
    for (const auto& e : project.events) out << "event " << e.name << " " << e.durationMs << "\n";
    out << "end " << project.events.size() << "\n";
    return out.str();
}

std::string writeSampleBank(const std::string& bankName) { return "samples " + bankName + "\n"; }

}  // namespace sound
