/*
 * Edits the guild's notice in a pop-up and sends it off. The mediator loads the layout and lays an
 * edit box over its field, the controller turns touches and the confirm button into a send and a
 * close, and the model waits for a message to fill in the placeholder. Controller and model both
 * reach the box through the mediator, and it is null when the layout has no field.
 */
#include "modules/tower/ui/gangUI/GangPublishSummaryMVC.h"

#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "engine/Scale9Sprite.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangCreateLayer.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kMsgFill = 1521;
constexpr int kSoundButton = 22;

GangManager* hub() { return GangManager::getInstance(); }
// Callers do nothing after this, since the screen they run on is given up here.
void releaseEditor() { TowerMediatorManager::getInstance()->releaseMediator(GangPublishSummaryMediator::kScreen); }

}  // namespace

GangPublishSummaryMediator::GangPublishSummaryMediator() : LayoutMediator(Leave::PurgeEffect) {}

void GangPublishSummaryMediator::initContorler() { m_controller = new GangPublishSummaryControllor(); }

void GangPublishSummaryMediator::inited() {
    loadLayout("ui/Guild/ModifyNotice.ccbi", "GUILayer");
    m_close = node("close");
    initEditBox(dynamic_cast<cocos2d::ui::Scale9Sprite*>(node("edit")));
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void GangPublishSummaryMediator::initEditBox(cocos2d::ui::Scale9Sprite* background) {
    // A layout without the field gives an editor that can only be closed.
    if (background == nullptr) return;
    // Without a loaded configuration the limit is 20; otherwise summaryMaxLen decides.
    const uint32_t limit = hub()->getConfig() != nullptr ? hub()->getConfig()->summaryMaxLen : 20;
    m_edit = gangEditBoxFor(background, static_cast<int>(limit), true);
}

bool GangPublishSummaryMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangPublishSummaryMediator::setVisible(bool visible) { setScreenShown(m_view, visible); }

void GangPublishSummaryControllor::initModle() { m_modle = new GangPublishSummaryModel(); }

void GangPublishSummaryControllor::inited() {
    using C = GangPublishSummaryControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onCertainClick", &C::onCertainClick}});
}

void GangPublishSummaryControllor::onTouchBegan(TEvent* event) {
    // A press that starts while the screen is hidden is not handed to the close area.
    if (screen()->isVisiable()) m_closeArea.began(screen()->getCloseButton(), event);
}

void GangPublishSummaryControllor::onTouchEnded(TEvent* event) {
    if (m_closeArea.ended(screen()->getCloseButton(), event)) releaseEditor();
}

void GangPublishSummaryControllor::onCertainClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    cocos2d::ui::EditBox* box = screen()->getEditBox();
    // The text is read before releaseEditor, as the box belongs to the view being given up.
    // Without a box an empty notice is sent.
    hub()->sendPublishSummary(box != nullptr ? box->getText() : std::string());
    releaseEditor();
}

// m_fill is a member, so the destructor takes it off the message list before it is gone; a later
// 1521 would otherwise call into a destroyed model.
GangPublishSummaryModel::GangPublishSummaryModel() { TMessage::getInstance()->listenMsg(kMsgFill, m_fill); }
GangPublishSummaryModel::~GangPublishSummaryModel() { TMessage::getInstance()->removeMsg(kMsgFill, m_fill); }

void GangPublishSummaryModel::onFill(TEvent*) {
    auto* s = static_cast<GangPublishSummaryMediator*>(m_mediator);
    const GangInfo* gang = hub()->getCurrentGang();
    // The message is ignored, and the placeholder stays as it was, while the mediator, the field
    // or the guild is missing.
    if (s != nullptr && s->getEditBox() != nullptr && gang != nullptr) s->getEditBox()->setPlaceHolder(gang->Summary);
}

}  // namespace fightNS
