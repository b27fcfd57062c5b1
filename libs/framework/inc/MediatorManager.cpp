/*
 * Makes screens on first request, keeps them by number and disposes them singly or all together.
 * Both release paths erase the map entry before calling dispose, so code run by the tear-down no
 * longer finds that screen here.
 */
#include "inc/MediatorManager.h"

#include "comm/GameDebugger.h"
#include "inc/CMediator.h"

CMediator* MediatorManager::getMediator(unsigned int id, bool create) {
    auto it = mediators_.find(id);
    if (it != mediators_.end()) return it->second;
    if (!create) return nullptr;
    CMediator* mediator = createMediator(id);
    // Null is not stored, so createMediator is asked again next time.
    if (mediator != nullptr) mediators_.emplace(id, mediator);
    return mediator;
}

void MediatorManager::releaseMediator(unsigned int id) {
    auto it = mediators_.find(id);
    if (it == mediators_.end()) return;
    CMediator* mediator = it->second;
    mediators_.erase(it);
    mediator->dispose();
}

void MediatorManager::releaseAll() {
    // A screen's tear-down may release another screen, so the map is read afresh each time.
    while (!mediators_.empty()) {
        auto it = mediators_.begin();
        // With 1, 2 and 3 held and only 1 outliving the others, the order is 2, 3, 1.
        for (auto next = it; next != mediators_.end(); ++next)
            if (!outlivesOthers(next->first)) {
                it = next;
                break;
            }
        const unsigned int id = it->first;
        CMediator* mediator = it->second;
        GameDebugger::sendLog("cocos2d-x debug info", 0, "===dispose Mediator,id:%d", static_cast<int>(id));
        mediators_.erase(it);
        mediator->dispose();
    }
}

bool MediatorManager::isMediatorShow(unsigned int id) {
    auto it = mediators_.find(id);
    return it != mediators_.end() && it->second->isVisiable();
}
