#pragma once
#include <functional>
#include <string>

#include "sound/Journal.h"
#include "sound/SoundTypes.h"

namespace sound {

class Event;
using EventCallback = Result (*)(Event* event, CallbackType type, void* userData);

// One event instance. The event system keeps one instance per name, so fetching a name twice
// gives the same object; starting a playing event restarts it. An event with a duration
// finishes by itself once that much time has passed at an update; one without (music) plays
// until stopped. Finishing or stopping a playing event calls its callback with Finished.
class Event {
public:
    using Clock = std::function<double()>;
    // `journal` and `clock` (seconds) belong to the event system and outlive the event.
    Event(std::string name, long durationMs, Journal& journal, const Clock& clock)
        : name_(std::move(name)), durationMs_(durationMs), journal_(journal), clock_(clock) {}

    Result start();
    // `immediate` false lets it fade out; the device has nothing to fade, so it only records it.
    Result stop(bool immediate = false);
    Result setVolume(float volume);
    Result getVolume(float* volume) const;
    Result setPaused(bool paused);
    Result setCallback(EventCallback callback, void* userData);

    const std::string& getName() const { return name_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    void* userData() const { return userData_; }
    EventCallback callback() const { return callback_; }

    // Called by the event system.
    void advanceTo(double nowSeconds);
    // Test hook: ends a playing event as if its sound had run out.
    void finishNow();

private:
    void end(const char* why);

    std::string name_;
    long durationMs_;
    Journal& journal_;
    const Clock& clock_;
    bool playing_ = false;
    bool paused_ = false;
    float volume_ = 1.0f;
    double startedAt_ = 0.0;
    EventCallback callback_ = nullptr;
    void* userData_ = nullptr;
};

}  // namespace sound
