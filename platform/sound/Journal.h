#pragma once
#include <string>
#include <vector>

namespace sound {

// One call the device saw: what ("start", "stop", "volume", ...), on what (an event, bank or
// project name) and a number where the call carries one (volume, channels, fade flag).
struct JournalEntry {
    std::string call;
    std::string subject;
    float value = 0.0f;
};

// Every call made to the device, in order, so tests can assert what was heard.
class Journal {
public:
    void record(const std::string& call, const std::string& subject, float value = 0.0f) {
        entries_.push_back({call, subject, value});
    }
    void clear() { entries_.clear(); }
    const std::vector<JournalEntry>& entries() const { return entries_; }
    // Entries with this call (and subject, unless empty).
    int count(const std::string& call, const std::string& subject = "") const {
        int n = 0;
        for (const auto& e : entries_)
            if (e.call == call && (subject.empty() || e.subject == subject)) ++n;
        return n;
    }

private:
    std::vector<JournalEntry> entries_;
};

}  // namespace sound
