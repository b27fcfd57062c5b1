/*
 * Listens for message 1230 from construction to destruction and keeps the henchman id it brings.
 */
#include "modules/tower/ui/QuestScreens.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"

namespace fightNS {
namespace {

constexpr int kShowHenchmanTips = 1230;

}  // namespace

MercenaryTipsMediator::MercenaryTipsMediator() { TMessage::getInstance()->listenMsg(kShowHenchmanTips, m_show); }

MercenaryTipsMediator::~MercenaryTipsMediator() { TMessage::getInstance()->removeMsg(kShowHenchmanTips, m_show); }

void MercenaryTipsMediator::setVisible(bool visible) {
    if (m_view) m_view->setVisible(visible);
}

void MercenaryTipsMediator::onShowHenchman(TEvent* event) {
    // The int is copied, so the event's data is not needed afterwards; an event without data
    // leaves the previous id.
    if (event && event->data) m_shownId = *static_cast<const int*>(event->data);
}

}  // namespace fightNS
