#pragma once
#include <string>
#include <vector>

#include "sound/EventSystem.h"

class EnterFrameCallSystem;

// One loaded sound bank: the project bytes, the sample-bank bytes (kept allocated because the
// sample bank points into them) and the sample bank made from them.
struct FmodEventData {
    std::vector<char> fevData;
    std::vector<char> fsbData;
    std::string fsbName;
    std::string fevName;
    sound::Sound* sound = nullptr;
};

// Owns the event system, loads sound banks from "sound/" into memory and plays events by
// name. Banks stay loaded for the process. Created on first use, never destroyed; main thread
// only. The event system is updated by a per-frame callback started on construction.
class FModManager {
public:
    static FModManager* getInstance();

    // Loads "sound/<fevName>" with "sound/<fsbName>" unless a bank of that project name is
    // loaded already. A missing or unreadable file loads nothing; one that does not parse is
    // named once, counted among the refused data files and not read again.
    void loadEventData(const std::string& fevName, const std::string& fsbName);
    bool checkEventData(const std::string& fevName) const;

    // Restarts (stop at once, start) the event of `name` and returns it; null for an empty
    // name or an event that is not in the loaded banks.
    sound::Event* playEvent(const char* name);
    // The same, with the event's callback and user data set before the restart.
    sound::Event* playEventWithCallback(const char* name, sound::EventCallback callback, void* userData);

    sound::EventSystem* getEventSystem() const { return m_eventSystem; }
    const std::vector<FmodEventData*>& getLoadedBanks() const { return m_banks; }

    static constexpr const char* kSoundFolder = "sound/";

private:
    FModManager();
    void initFmod();
    sound::Event* fetch(const char* name);

    std::vector<FmodEventData*> m_banks;
    sound::EventSystem* m_eventSystem = nullptr;
    sound::System* m_system = nullptr;
    EnterFrameCallSystem* m_update = nullptr;
};
