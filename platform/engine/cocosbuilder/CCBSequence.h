#pragma once
#include <string>

namespace cocosbuilder {

// One named timeline of a layout.
class CCBSequence {
public:
    CCBSequence(std::string name, int id, float duration, int chainedId)
        : name_(std::move(name)), id_(id), duration_(duration), chainedId_(chainedId) {}

    const char* getName() const { return name_.c_str(); }
    int getSequenceId() const { return id_; }
    // Seconds.
    float getDuration() const { return duration_; }
    // The timeline started when this one ends, -1 for none.
    int getChainedSequenceId() const { return chainedId_; }

private:
    std::string name_;
    int id_;
    float duration_;
    int chainedId_;
};

}  // namespace cocosbuilder
