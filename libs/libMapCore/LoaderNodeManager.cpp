/*
 * Finishes sheet loads on the main thread, one node per frame. addDoneNode queues a node and
 * starts the frame call; onEnterFrame makes or finds the texture, runs the completion, posts the
 * loaded message and returns the node to its pool. The call pauses itself once nothing is
 * outstanding, and the next node starts it again.
 */
#include "LoaderNodeManager.h"

#include "LoaderNode.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"

namespace fightNS {

LoaderNodeManager::LoaderNodeManager() : m_call(EnterFrameManager::createCall()) {
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
}

LoaderNodeManager::~LoaderNodeManager() {
    reset();
    EnterFrameManager::releaseCall(m_call);
}

void LoaderNodeManager::addDoneNode(LoaderNode* node) {
    if (node == nullptr) return;
    {
        std::lock_guard<std::mutex> lock(m_doneMutex);
        m_done.push_back(node);
        // Raised under the same lock as the push, so the count matches the queue.
        ++m_outstanding;
    }
    {
        std::lock_guard<std::mutex> lock(m_quitMutex);
        m_quit = false;
    }
    m_call->start();
}

void LoaderNodeManager::onEnterFrame(float) {
    LoaderNode* node = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_doneMutex);
        if (m_done.empty()) return;
        node = m_done.front();
        m_done.pop_front();
        --m_outstanding;
    }
    // The completion and the listeners of 905 run unlocked, so that they may hand in more.
    cocos2d::TextureCache* textures = cocos2d::Director::getInstance()->getTextureCache();
    // Set before the completion runs, because that reads m_texture. Without a picture the texture
    // is looked up under the node's path.
    node->m_texture = node->m_image != nullptr ? textures->addImage(node->m_image, node->m_path)
                                               : textures->getTextureForKey(node->m_path);
    if (node->m_onLoaded) node->m_onLoaded(node);
    // The count is read after the completion, so nodes it handed in are included.
    st_LoaderNodeDone done{node, m_outstanding.load()};
    TMessage::getInstance()->sendMsg(kLoadedMessage, &done);
    // Freed only after the post, since the message carries a pointer to the node.
    loaderNodePool()->freeObject(node);
    if (m_outstanding <= 0) {
        m_call->pause();
        waitForQuit();
    }
}

// Discards queued nodes without running their completions. They are gathered under the locks and
// freed after both are released.
void LoaderNodeManager::reset() {
    m_call->pause();
    waitForQuit();
    std::deque<LoaderNode*> queued;
    {
        std::lock_guard<std::mutex> lock(m_incomingMutex);
        queued.swap(m_incoming);
    }
    {
        std::lock_guard<std::mutex> lock(m_doneMutex);
        queued.insert(queued.end(), m_done.begin(), m_done.end());
        m_done.clear();
        m_outstanding = 0;
    }
    for (LoaderNode* node : queued) loaderNodePool()->freeObject(node);
}

// Does not block: it raises the quit flag and wakes one waiting thread. addDoneNode lowers the
// flag again.
void LoaderNodeManager::waitForQuit() {
    {
        std::lock_guard<std::mutex> lock(m_quitMutex);
        m_quit = true;
    }
    m_quitCondition.notify_one();
}

bool LoaderNodeManager::isQuitSignalled() {
    std::lock_guard<std::mutex> lock(m_quitMutex);
    return m_quit;
}

}  // namespace fightNS
