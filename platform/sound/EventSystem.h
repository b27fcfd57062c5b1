#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/BankManifest.h"
#include "sound/Event.h"
#include "sound/Journal.h"
#include "sound/System.h"

namespace sound {

// The event system over a device that plays nothing and keeps a journal of every call.
// Projects (event catalogues) and sample banks are loaded from memory; an event can be fetched
// only when its project is loaded and the project's sample bank has been preloaded.
// Main thread only.
class EventSystem {
public:
    // A new system; it must be init()ed before anything loads or plays.
    static Result create(EventSystem** system);

    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    Result getSystem(System** system);
    Result init(int maxChannels, unsigned flags);
    // Finishes the events whose duration has passed.
    Result update();
    // Frees everything; the object itself is deleted.
    Result release();

    // `data` holds a project manifest; `length` bytes of it are read (copied).
    Result load(const char* data, std::size_t length);
    // Makes a created sample bank available under `bankName`.
    Result preloadFSB(const char* bankName, Sound* sound);
    Result getEvent(const char* name, EventMode mode, Event** event);

    Journal& journal() { return journal_; }
    bool isInitialised() const { return maxChannels_ > 0; }
    int maxChannels() const { return maxChannels_; }

    // Test hooks: a settable clock in seconds (the default is the process's steady clock), and
    // ending a playing event by name as if it had run out. False when no such event exists.
    void setClock(Event::Clock clock) { clock_ = std::move(clock); }
    bool finishEvent(const std::string& name);

private:
    struct LoadedEvent {
        long durationMs = 0;
        std::string bank;
        std::unique_ptr<Event> instance;
    };

    Journal journal_;
    System system_;
    Event::Clock clock_;
    int maxChannels_ = 0;
    std::vector<ProjectManifest> projects_;
    std::map<std::string, Sound*> banks_;
    std::map<std::string, LoadedEvent> events_;
};

}  // namespace sound
