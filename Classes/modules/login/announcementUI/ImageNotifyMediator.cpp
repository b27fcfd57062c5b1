/*
 * Puts one announcement picture on a page node. The model waits on the message bus for a path,
 * keeps the first one it is given and passes it to the mediator, which adds a sprite stretched to
 * the page size.
 */
#include "modules/login/announcementUI/ImageNotifyMediator.h"

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"

namespace fightNS {

ImageNotifyModel::~ImageNotifyModel() {
    if (m_listening) TMessage::getInstance()->removeMsg(ImageNotifyMediator::kMsgPicturePath, m_pathHandle);
}

void ImageNotifyModel::inited() {
    TMessage::getInstance()->listenMsg(ImageNotifyMediator::kMsgPicturePath, m_pathHandle);
    m_listening = true;
}

void ImageNotifyModel::onEnter(TEvent* event) {
    // A non-empty path means this page has its picture, so later messages stop here; the text is
    // copied because it belongs to the sender.
    if (!path.empty() || event == nullptr || event->data == nullptr) return;
    path = *static_cast<const std::string*>(event->data);
    if (auto* mediator = static_cast<ImageNotifyMediator*>(getMediator())) mediator->showPicture(path);
}

ImageNotifyMediator::~ImageNotifyMediator() {
    if (m_sprite != nullptr) m_sprite->removeFromParent();
    m_sprite = nullptr;
}

bool ImageNotifyMediator::isVisiable() { return m_sprite != nullptr && m_sprite->isVisible(); }

void ImageNotifyMediator::showPicture(const std::string& path) {
    auto* node = static_cast<cocos2d::Node*>(getTarget());
    if (node == nullptr || m_sprite != nullptr) return;
    cocos2d::Sprite* sprite = cocos2d::Sprite::create(path);
    if (sprite == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Error: announcement picture does not load: %s", path.c_str());
        return;
    }
    const cocos2d::Size size = sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Each axis scales on its own, so proportions are not kept: a 550 by 930 picture gets 2 across
    // and 0.5 down.
    sprite->setScaleX(AnnouncementMediator::kPageWidth / size.width);
    sprite->setScaleY(AnnouncementMediator::kPageHeight / size.height);
    node->addChild(sprite);
    m_sprite = sprite;
}

}  // namespace fightNS
