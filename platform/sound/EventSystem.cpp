/*
 * Keeps the events of loaded projects and the preloaded sample banks, and hands out one Event per
 * name. After create() and init(), a project is loaded and its bank preloaded, in either order;
 * getEvent() succeeds only when both are there. Events then finish through update(), which has to
 * be called regularly for timed ones to end.
 */
#include "sound/EventSystem.h"

#include <chrono>

namespace sound {

Result EventSystem::create(EventSystem** system) {
    if (system == nullptr) return Result::ErrInvalidParam;
    *system = new EventSystem();
    return Result::Ok;
}

EventSystem::EventSystem() : system_(journal_) {
    // A steady clock never goes back or jumps with the system time, so a changed wall clock cannot
    // end an event early.
    clock_ = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

EventSystem::~EventSystem() = default;

Result EventSystem::getSystem(System** system) {
    if (system == nullptr) return Result::ErrInvalidParam;
    *system = &system_;
    return Result::Ok;
}

Result EventSystem::init(int maxChannels, unsigned flags) {
    if (maxChannels <= 0) return Result::ErrInvalidParam;
    maxChannels_ = maxChannels;
    journal_.record("init", "", static_cast<float>(maxChannels));
    (void)flags;
    return Result::Ok;
}

Result EventSystem::update() {
    if (!isInitialised()) return Result::ErrNotInitialised;
    // One reading serves all events, so they are judged against the same moment.
    const double now = clock_();
    for (auto& [name, e] : events_)
        if (e.instance) e.instance->advanceTo(now);
    return Result::Ok;
}

Result EventSystem::release() {
    // The object must have come from new, as create() makes it, and the caller's pointer is dead
    // afterwards.
    delete this;
    return Result::Ok;
}

Result EventSystem::load(const char* data, std::size_t length) {
    if (!isInitialised()) return Result::ErrNotInitialised;
    if (data == nullptr || length == 0) return Result::ErrInvalidParam;
    ProjectManifest project;
    std::string error;
    // Parsing is complete before the event table is touched, so a refused file leaves the loaded
    // events as they were.
    if (!parseProject(data, length, project, error)) {
        journal_.record("load failed", error);
        return Result::ErrBadData;
    }
    for (const auto& e : project.events) {
        // A name already loaded takes the newer duration and bank. An instance handed out earlier
        // keeps the duration it was made with.
        LoadedEvent& slot = events_[e.name];
        slot.durationMs = e.durationMs;
        slot.bank = project.bank;
    }
    // The name is journalled before the project is moved from on the next line.
    journal_.record("load", project.name);
    projects_.push_back(std::move(project));
    return Result::Ok;
}

Result EventSystem::preloadFSB(const char* bankName, Sound* sound) {
    if (!isInitialised()) return Result::ErrNotInitialised;
    if (bankName == nullptr || sound == nullptr) return Result::ErrInvalidParam;
    // Preloading the same bank name again replaces the earlier sound.
    banks_[bankName] = sound;
    journal_.record("preload", bankName);
    return Result::Ok;
}

Result EventSystem::getEvent(const char* name, EventMode mode, Event** event) {
    if (event == nullptr) return Result::ErrInvalidParam;
    *event = nullptr;
    if (!isInitialised()) return Result::ErrNotInitialised;
    if (name == nullptr) return Result::ErrInvalidParam;
    auto it = events_.find(name);
    if (it == events_.end()) {
        journal_.record("getEvent failed", name);
        return Result::ErrEventNotFound;
    }
    LoadedEvent& e = it->second;
    // Every mode here reads only what is in memory; a bank that was never preloaded fails.
    (void)mode;
    // The bank is checked at each fetch, even when the instance already exists.
    if (banks_.find(e.bank) == banks_.end()) {
        journal_.record("getEvent failed", name);
        return Result::ErrBankNotLoaded;
    }
    // Made at the first fetch and reused after that, so later callers share its volume, callback
    // and play state.
    if (!e.instance) e.instance = std::make_unique<Event>(name, e.durationMs, journal_, clock_);
    *event = e.instance.get();
    return Result::Ok;
}

bool EventSystem::finishEvent(const std::string& name) {
    auto it = events_.find(name);
    // False means the name is unknown or was never fetched; an idle instance still gives true.
    if (it == events_.end() || !it->second.instance) return false;
    it->second.instance->finishNow();
    return true;
}

}  // namespace sound
