/*
 * Loads pairs of sound files into memory, hands them to the event system and starts their events
 * by name. The constructor sets the event system up and starts the frame call that keeps it
 * updated. A bank enters m_banks only after its project, its sample bank and the preload have all
 * succeeded, and that list then turns repeated requests away. Both play methods share one lookup
 * that answers null on failure, so neither touches an event that was not found.
 */
#include "inc/FModManager.h"

#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "engine/DataFiles.h"
#include "engine/FileUtils.h"

namespace {
constexpr int kChannels = 32;
constexpr unsigned kNormalFlags = 0;
}  // namespace

FModManager* FModManager::getInstance() {
    static FModManager* instance = new FModManager();
    return instance;
}

FModManager::FModManager() {
    initFmod();
    m_update = EnterFrameManager::createCall();
    // The callback can hold a bare `this` because the instance is never destroyed. The null check
    // covers an event system that could not be created.
    m_update->callBack = [this](float) {
        if (m_eventSystem != nullptr) m_eventSystem->update();
    };
    m_update->start();
}

void FModManager::initFmod() {
    sound::Result r = sound::EventSystem::create(&m_eventSystem);
    // Each step runs only if the one before it succeeded, so the log line gives the first failure.
    if (r == sound::Result::Ok) r = m_eventSystem->getSystem(&m_system);
    if (r == sound::Result::Ok) r = m_eventSystem->init(kChannels, kNormalFlags);
    if (r != sound::Result::Ok)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "sound system init failed: %s", sound::resultText(r));
}

bool FModManager::checkEventData(const std::string& fevName) const {
    for (const FmodEventData* bank : m_banks)
        if (bank->fevName == fevName) return true;
    return false;
}

void FModManager::loadEventData(const std::string& fevName, const std::string& fsbName) {
    // Only the project name is compared: asking for a loaded fevName with another fsbName loads
    // nothing.
    if (checkEventData(fevName) || m_eventSystem == nullptr) return;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string fevPath = files->fullPathForFilename(std::string(kSoundFolder) + fevName);
    const std::string fsbPath = files->fullPathForFilename(std::string(kSoundFolder) + fsbName);
    // Scenes ask for their banks each time they load.
    auto refused = [](const std::string& path) { return !path.empty() && cocos2d::isRefusedData(path); };
    if (refused(fevPath) || refused(fsbPath)) return;
    const cocos2d::Data fev = files->getDataFromFile(fevPath);
    const cocos2d::Data fsb = files->getDataFromFile(fsbPath);
    if (fev.isNull() || fsb.isNull()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "sound bank %s / %s not found", fevName.c_str(),
                              fsbName.c_str());
        return;
    }
    auto* bank = new FmodEventData();
    bank->fevName = fevName;
    bank->fsbName = fsbName;
    // The two Data objects end with this call, so the bytes are copied into the bank, which lives
    // on with the sample bank that points into them.
    bank->fevData.assign(fev.getBytes(), fev.getBytes() + fev.getSize());
    bank->fsbData.assign(fsb.getBytes(), fsb.getBytes() + fsb.getSize());
    // Follows the file being worked on: the project first, then the sample file from just before
    // createSound. A failed preload is therefore also noted against the sample file.
    const std::string* failed = &fevPath;
    sound::Result r = m_eventSystem->load(bank->fevData.data(), bank->fevData.size());
    if (r == sound::Result::Ok) {
        const unsigned mode = sound::kSound2D | sound::kSoundHardware | sound::kSoundCreateCompressedSample |
                              sound::kSoundOpenMemoryPoint;
        failed = &fsbPath;
        r = m_system->createSound(bank->fsbData.data(), mode, bank->fsbData.size(), &bank->sound);
    }
    if (r == sound::Result::Ok) r = m_eventSystem->preloadFSB(fsbName.c_str(), bank->sound);
    if (r != sound::Result::Ok) {
        // The bank's bytes are not kept, so nothing refers to bytes that failed to load; the
        // file that failed is remembered instead.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "sound bank %s refused: %s (%s)", fevName.c_str(),
                              sound::resultText(r), failed->c_str());
        cocos2d::noteDataFault(*failed);
        delete bank;
        return;
    }
    m_banks.push_back(bank);
}

sound::Event* FModManager::fetch(const char* name) {
    // Null and empty names end here, so the play methods need to test only the result.
    if (name == nullptr || name[0] == '\0' || m_eventSystem == nullptr) return nullptr;
    sound::Event* event = nullptr;
    if (m_eventSystem->getEvent(name, sound::EventMode::InfoOnlyFromLoaded, &event) != sound::Result::Ok)
        return nullptr;
    return event;
}

sound::Event* FModManager::playEvent(const char* name) {
    sound::Event* event = fetch(name);
    if (event == nullptr) return nullptr;
    event->stop(true);
    event->start();
    return event;
}

sound::Event* FModManager::playEventWithCallback(const char* name, sound::EventCallback callback, void* userData) {
    sound::Event* event = fetch(name);
    if (event == nullptr) return nullptr;
    // No method here clears the callback again, so whatever userData points to must stay valid for
    // as long as the event can call back.
    event->setCallback(callback, userData);
    event->stop(true);
    event->start();
    return event;
}
