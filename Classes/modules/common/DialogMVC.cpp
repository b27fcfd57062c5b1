/*
 * Runs the town's quest dialog and the two-speaker conversation that can precede it. Message 319
 * brings a quest id and state to DialogController, whose fill() sets the texts, picture and
 * rewards. If the quest has lines for that state, the dialog hides itself and posts 320;
 * NPCDialogController then plays the lines and posts 321, which brings the dialog back. The button
 * accepts the quest or hands it in through the server, and the answers, heard by DialogModel, hide
 * the dialog. DialogMediator owns the conversation's mediator and disposes of it.
 */
#include "modules/common/DialogMVC.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "QuestAcceptRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Macros.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CloseBox.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "modules/tower/ui/task/AcceptTaskMediator.h"

namespace fightNS {
namespace {

constexpr int kShowDialog = 319;
constexpr int kPlayConversation = 320;
constexpr int kConversationOver = 321;
constexpr int kStopGuide = 369;
constexpr int kGuideFinished = 918;
constexpr int kShowHenchmanTips = 1230;
constexpr int kAcceptRequest = 92;
constexpr int kAcceptAnswer = 93;
constexpr int kFinishRequest = 94;
constexpr int kFinishAnswer = 95;
constexpr int kTalkSound = 9;
constexpr int kTownInterface = 0;
constexpr int kAcceptedScreen = 136;
constexpr int kHenchmanTipsScreen = 91;
constexpr float kIconReach = 32;
constexpr CloseBox kCloseBox{130, 35};
// These are compared both with the state sent in message 319 and with the player's
// m_mainQuestState.
constexpr int kStateOffered = 0;
constexpr int kStateUnderWay = 1;
constexpr int kStateDone = 2;

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// Null and an empty string both count as no line.
bool said(const char* line) { return line && line[0] != '\0'; }

void setText(cocos2d::Node* node, const char* text) {
    // The cast also filters out a null node or one that is not a label, so callers can pass a
    // lookup result directly.
    if (auto* label = dynamic_cast<cocos2d::Label*>(node)) label->setString(text ? text : "");
}

// A character's half-length portrait from "ui/BanShen/"; no record or no file changes nothing.
void setPortrait(cocos2d::Node* node, int npcId) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    const tagNPCSet* npc = tables().m_NPCSet.getDataById(npcId);
    if (!sprite || !npc || !said(npc->portrait)) return;
    cocos2d::Texture2D* picture =
        cocos2d::Director::getInstance()->getTextureCache()->addImage(std::string("ui/BanShen/") + npc->portrait);
    if (!picture) return;
    sprite->setTexture(picture);
    // In cocos2d-x, setTexture() keeps the old texture rectangle, so without this a portrait of
    // another size would be cut or stretched.
    sprite->setTextureRect(cocos2d::Rect(0, 0, picture->getContentSize().width, picture->getContentSize().height));
}

void loadView(HeldRef<GUILayer>& view, void* target, const char* file, const char* owner) {
    auto* parent = static_cast<cocos2d::Node*>(target);
    view.adopt(new GUILayer());
    view->loadCCBI(file, owner, parent, cocos2d::Director::getInstance()->getVisibleSize());
}

void switchView(GUILayer* view, bool visible) {
    if (!view) return;
    view->setTouchEnabled(visible);
    view->setVisible(visible);
    // This runs on every hide, even when the view was hidden already, but not when the view is
    // shown.
    if (!visible) NewBieManager::getInstance()->OnLevelUp();
}

// The cast is unchecked, so the controller passed in must be one that a DialogMediator created.
DialogMediator* dialogOf(CControler* controller) { return static_cast<DialogMediator*>(controller->getMediator()); }

}  // namespace

// ---------------------------------------------------------------- NPC dialog

NPCDialogController::~NPCDialogController() {
    // The handler is a member, so TMessage must let go of it before this object is destroyed.
    TMessage::getInstance()->removeMsg(kPlayConversation, m_play);
}

void NPCDialogController::initModle() { m_modle = new NPCDialogModel(); }

void NPCDialogController::inited() {
    GUILayer* view = static_cast<NPCDialogMediator*>(m_mediator)->getView();
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
    m_events.on(view, "onReturnClick", this, &NPCDialogController::onReturnClick);
    TMessage::getInstance()->listenMsg(kPlayConversation, m_play);
}

void NPCDialogController::onConversation(TEvent* event) {
    auto* dialog = static_cast<NPCDialogMediator*>(m_mediator);
    if (!event || !event->data) return;
    // The id is copied out, because the data pointer belongs to the sender.
    m_questId = *static_cast<const int*>(event->data);
    dialog->setVisible(true);
    // The two flags steer onReturnClick(). This start means that the NPC speaks first and the
    // player's answer is still to come; the branches below change it for a hand-in or for a
    // conversation with one line.
    m_npcLine = true;
    m_playerLine = false;
    for (const char* job : {"belkor", "turvik", "lunefa", "gomri"}) setShown(dialog->node(job), false);
    setShown(dialog->node("npcNode"), false);
    setShown(dialog->node("playerNode"), false);
    const tagQuestSet* quest = tables().m_QuestSet.getDataById(m_questId);
    // The message carries just the quest id, so the branch is chosen by the player's main quest
    // state.
    if (me()->m_mainQuestState == kStateDone) {
        // On a hand-in the order is turned round: the player opens with finishText1 and the NPC
        // answers with finishText2. When accepting, the NPC opens with acceptText1 and the player
        // answers with acceptText2.
        m_playerLine = true;
        m_npcLine = false;
        if (quest) {
            setPortrait(dialog->node("npcPic"), quest->finishNpc);
            setText(dialog->node("npcDesc"), quest->finishText2);
        }
        if (!quest || !said(quest->finishText1)) {
            // Without an opening line from the player the NPC's side is shown at once. Both flags
            // are now true, so the first tap ends the conversation.
            m_npcLine = true;
            setShown(dialog->node("npcNode"), true);
            setShown(dialog->node("playerNode"), false);
            dialog->getView()->playAnimation("PlayLeft Timeline");
        } else {
            setText(dialog->node("playerDesc"), quest->finishText1);
            setShown(dialog->node("npcNode"), false);
            setShown(dialog->node("playerNode"), true);
            dialog->getView()->playAnimation("PlayRight Timeline");
        }
    } else {
        if (!quest || !tables().m_NPCSet.getDataById(quest->acceptNpc)) return;
        setPortrait(dialog->node("npcPic"), quest->acceptNpc);
        setText(dialog->node("npcDesc"), quest->acceptText1);
        // When the player has no answer, both flags are true and one tap is enough to end the
        // conversation.
        if (!said(quest->acceptText2))
            m_playerLine = true;
        else
            setText(dialog->node("playerDesc"), quest->acceptText2);
        setShown(dialog->node("npcNode"), true);
        dialog->getView()->playAnimation("PlayLeft Timeline");
        setShown(dialog->node("playerNode"), false);
    }
    static const char* const kJobs[] = {"belkor", "turvik", "lunefa", "gomri"};
    const unsigned int job = me()->getJob();
    // Jobs count from 1 and the array from 0, so job 3 shows "lunefa"; any other job leaves all
    // four hidden.
    if (job >= 1 && job <= 4) setShown(dialog->node(kJobs[job - 1]), true);
}

void NPCDialogController::onReturnClick(TEvent*) {
    auto* dialog = static_cast<NPCDialogMediator*>(m_mediator);
    GameMusicTool::playEventByEnum(kTalkSound);
    // The line shown second is the other speaker's; ending on either posts 321.
    const bool handIn = me()->m_mainQuestState == kStateDone;
    // firstLeft means that the last line is on screen and the next tap closes; stillToSay means
    // that a second line waits. With two lines the first tap finds false and true, swaps the sides
    // and sets firstLeft; the second tap finds true and false, hides the view and posts 321.
    bool& firstLeft = handIn ? m_npcLine : m_playerLine;
    bool& stillToSay = handIn ? m_playerLine : m_npcLine;
    if (firstLeft) {
        firstLeft = false;
        dialog->setVisible(false);
        TMessage::getInstance()->sendMsg(kConversationOver, nullptr);
    }
    // After a conversation with one line this block still runs, on the view just hidden. That
    // leaves firstLeft set, and onConversation() sets both flags afresh next time.
    if (stillToSay) {
        stillToSay = false;
        dialog->getView()->playAnimation(handIn ? "PlayLeft Timeline" : "PlayRight Timeline");
        setShown(dialog->node(handIn ? "playerNode" : "npcNode"), false);
        firstLeft = true;
        setShown(dialog->node(handIn ? "npcNode" : "playerNode"), true);
    }
}

NPCDialogMediator::~NPCDialogMediator() {
    if (m_view) m_view->purge();
    NewBieManager::getInstance()->OnLevelUp();
}

void NPCDialogMediator::initContorler() { m_controller = new NPCDialogController(); }

void NPCDialogMediator::inited() { loadView(m_view, getTarget(), "ui/DialogBox/DialogBox1.ccbi", "GUILayer"); }

bool NPCDialogMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void NPCDialogMediator::setVisible(bool visible) { switchView(m_view, visible); }

cocos2d::Node* NPCDialogMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// ---------------------------------------------------------------- quest dialog model

DialogModel::~DialogModel() {
    // Both handlers are members of this model and must be gone from ServerTool before it is.
    ServerTool::getInstance()->removeMsg(kAcceptAnswer, m_accepted);
    ServerTool::getInstance()->removeMsg(kFinishAnswer, m_finished);
}

void DialogModel::inited() {
    ServerTool::getInstance()->listenMsg(kAcceptAnswer, m_accepted);
    ServerTool::getInstance()->listenMsg(kFinishAnswer, m_finished);
}

// The answer's content is not looked at: any message 93 hides the dialog, whereas onFinished()
// checks the result first.
void DialogModel::onAccepted(TEvent*) {
    if (auto* dialog = static_cast<DialogMediator*>(m_controller ? m_controller->getMediator() : nullptr))
        dialog->setVisible(false);
}

// The result tells the caller whether the request went out; onAcceptClick() stops on false, so a
// hand-in that was not sent is not reported as done.
bool DialogModel::finish(int questId) {
    QuestFinishRequest request;
    request.set_id(static_cast<uint32_t>(questId));
    return m_finishOut.send(kFinishRequest, request);
}

void DialogModel::onFinished(TEvent* event) {
    auto* answer = event ? static_cast<QuestListAnswer*>(event->data) : nullptr;
    if (!answer) return;
    // The release comes before the result check, so a refused hand-in can be sent again. On an
    // error the dialog stays open.
    m_finishOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* dialog = static_cast<DialogMediator*>(m_controller ? m_controller->getMediator() : nullptr))
        dialog->setVisible(false);
}

// ---------------------------------------------------------------- quest dialog controller

DialogController::~DialogController() {
    TMessage::getInstance()->removeMsg(kShowDialog, m_show);
    TMessage::getInstance()->removeMsg(kConversationOver, m_over);
    TMessage::getInstance()->removeMsg(kStopGuide, m_stop);
}

void DialogController::initModle() {
    m_modle = new DialogModel();
    // The model reaches its mediator through this pointer; without it the server answers could not
    // hide the dialog.
    m_modle->m_controller = this;
}

void DialogController::inited() {
    GUILayer* view = dialogOf(this)->getView();
    m_events.bindTouches(view, this, &DialogController::onTouchBegan, &DialogController::onTouchEnded,
                         {{"onAcceptClick", &DialogController::onAcceptClick}});
    TMessage::getInstance()->listenMsg(kShowDialog, m_show);
    TMessage::getInstance()->listenMsg(kConversationOver, m_over);
    TMessage::getInstance()->listenMsg(kStopGuide, m_stop);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Banshen.plist");
}

void DialogController::onShow(TEvent* event) {
    // The data must point to two ints, the quest id followed by the state.
    const int* task = event ? static_cast<const int*>(event->data) : nullptr;
    CCASSERT(task != nullptr, "task data");
    if (!task) return;
    // The dialog is shown before fill(), because fill() may hide it again for a conversation. In
    // the other order it would end up on top of the conversation.
    dialogOf(this)->setVisible(true);
    fill(task[0], task[1]);
    NewBieManager::getInstance()->OnShowNpcDialog();
}

void DialogController::fill(int questId, int state) {
    DialogMediator* dialog = dialogOf(this);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/DialogBox.plist");
    // The cells are cleared before the quest is looked up, so an unknown id does not leave the
    // previous quest's rewards on screen.
    resetRewardCells();
    m_questId = questId;
    m_questState = state;
    const tagQuestSet* quest = tables().m_QuestSet.getDataById(questId);
    if (!quest) return;
    setPortrait(dialog->node("npcPic"), quest->acceptNpc);
    // One line from either speaker is enough: state 2 with an empty finishText1 but a finishText2
    // still plays. A quest under way goes straight to the dialog.
    const bool talkFirst = (state == kStateOffered && (said(quest->acceptText1) || said(quest->acceptText2))) ||
                           (state == kStateDone && (said(quest->finishText1) || said(quest->finishText2)));
    if (talkFirst) {
        dialog->setVisible(false);
        // The address sent is that of a member, not of a local, so it stays valid after fill()
        // returns. Filling goes on while the dialog is hidden, so it is complete when 321 shows it
        // again.
        TMessage::getInstance()->sendMsg(kPlayConversation, &m_questId);
    }
    setText(dialog->node("taskDesc"), quest->desc);
    auto* picture = dynamic_cast<cocos2d::Sprite*>(dialog->node("acceptPic"));
    // A quest under way can be neither accepted nor handed in, so the button and its picture are
    // both hidden.
    if (state == kStateUnderWay) {
        setShown(dialog->node("acceptBtn"), false);
        setShown(picture, false);
    } else {
        setShown(dialog->node("acceptBtn"), true);
        setShown(picture, true);
        const char* frameName = state == kStateDone ? "BigFinishTask.png" : "BigRecTask.png";
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
            if (picture) picture->setSpriteFrame(f);
        // The accepting NPC's portrait was set above and stays as a fallback when the finishing
        // NPC has none.
        if (state == kStateDone) setPortrait(dialog->node("npcPic"), quest->finishNpc);
    }
    fillRewards(quest->rewardId);
}

void DialogController::resetRewardCells() {
    DialogMediator* dialog = dialogOf(this);
    m_rewardSprites.clear();
    for (int n = 1; n <= 3; ++n) {
        // Cells are named from 1 to 3 while m_cellIds counts from 0; 0 marks a cell without an
        // item.
        m_cellIds[n - 1] = 0;
        // Each part starts hidden, and fillRewards() shows just the cells it fills.
        setShown(dialog->cellNode("Diframe%d", n), false);
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(dialog->cellNode("frame%d", n))) {
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getEquipColorByType(10)) frame->setSpriteFrame(f);
            frame->setVisible(false);
        }
        if (cocos2d::Node* icon = dialog->cellNode("reward%d", n)) {
            icon->setVisible(false);
            icon->setScale(0.8f);
        }
        setShown(dialog->cellNode("num%d", n), false);
    }
}

void DialogController::fillRewards(int rewardId) {
    DialogMediator* dialog = dialogOf(this);
    const tagCommonRewardSet* reward = tables().m_CommonRewardSet.getDataById(rewardId);
    if (!reward) return;
    // The table's count is held to 0 to 40: -1 reads no entry and 55 reads 40.
    const int entries = reward->count < 0 ? 0 : reward->count > 40 ? 40 : reward->count;
    int n = 0;
    for (int i = 0; i < entries && n < 3; ++i) {
        const tagCommonRewardEntry& e = reward->entries[i];
        // Skipped entries do not use up a cell. With items 0, 501, one for another job and 502,
        // and the job filter on, 501 lands in cell 1 and 502 in cell 2.
        if (e.itemId == 0) continue;
        if (reward->jobFiltered == 1 && !IconManager::getInstance()->isJobReward(static_cast<unsigned int>(e.itemId)))
            continue;
        ++n;
        setShown(dialog->cellNode("Diframe%d", n), true);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(dialog->cellNode("reward%d", n));
        if (!icon) continue;
        icon->setVisible(true);
        // The icon sits at 100, its frame at 99 and the amount at 102, so the number is drawn over
        // the item and the frame beneath it.
        icon->setLocalZOrder(100);
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(e.itemId)));
        m_rewardSprites.push_back(icon);
        m_cellIds[n - 1] = e.itemId;
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(dialog->cellNode("frame%d", n))) {
            // Children left on the frame from an earlier fill are removed before setItemFrame()
            // dresses it for the new item.
            frame->removeAllChildren();
            frame->setVisible(true);
            frame->setLocalZOrder(icon->getLocalZOrder() - 1);
            IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(e.itemId), frame, icon, -1);
        }
        if (auto* count = dynamic_cast<cocos2d::Label*>(dialog->cellNode("num%d", n))) {
            char text[24];
            std::snprintf(text, sizeof(text), "x%d", e.amount);
            count->setString(text);
            count->setLocalZOrder(icon->getLocalZOrder() + 2);
            count->enableOutline(cocos2d::Color4B::BLACK, 1);
            // An amount of 1 is shown without a number.
            count->setVisible(e.amount > 1);
        }
    }
}

void DialogController::onConversationOver(TEvent*) { dialogOf(this)->setVisible(true); }

void DialogController::onStopGuide(TEvent*) { dialogOf(this)->forgetGuideOverlays(); }

void DialogController::onAcceptClick(TEvent*) {
    DialogMediator* dialog = dialogOf(this);
    const std::string quest = std::to_string(m_questId);
    if (m_questState == kStateDone) {
        // The dialog is not hidden here; that waits for a good answer in onFinished().
        if (!static_cast<DialogModel*>(m_modle)->finish(m_questId)) return;
        VAzoChannel::instance()->addTag("TASK", "END");
        const tagQuestSet* row = tables().m_QuestSet.getDataById(m_questId);
        const tagCommonRewardSet* reward = row ? tables().m_CommonRewardSet.getDataById(row->rewardId) : nullptr;
        // The count is held to the same range as in fillRewards(), but the report has neither the
        // three-cell limit nor the job filter.
        const int entries = !reward || reward->count < 0 ? 0 : reward->count > 40 ? 40 : reward->count;
        for (int i = 0; i < entries; ++i) {
            const tagCommonRewardEntry& e = reward->entries[i];
            if (e.itemId == 0) continue;
            VAzoChannel::instance()->getItem(std::to_string(e.itemId), "ITEM", std::to_string(e.amount), "TASK_REWARD",
                                             quest);
        }
    } else if (m_questState == kStateOffered) {
        GameMusicTool::playEventByEnum(kTalkSound);
        VAzoChannel::instance()->addTag("TASK", "ACCEPT");
        QuestAcceptRequest request;
        request.set_id(static_cast<uint32_t>(m_questId));
        ServerTool::getInstance()->send(kAcceptRequest, request);
        TowerMediatorManager* town = TowerMediatorManager::getInstance();
        auto* accepted = dynamic_cast<AcceptTaskMediator*>(town->getMediator(kAcceptedScreen, true));
        CMediator* city = town->getMediator(kTownInterface, false);
        // The accepted screen is hung on the town interface's target, so it is shown only when
        // both mediators are there.
        if (accepted && city) {
            accepted->registerTarget(city->getTarget());
            accepted->setVisible(true);
        }
    }
    // removeGuideOverlay() returns true only when it took an overlay away, so 918 is posted for a
    // tap made under a guide and not for an ordinary one.
    if (dialog->removeGuideOverlay()) TMessage::getInstance()->sendMsg(kGuideFinished, nullptr, true);
}

void DialogController::onTouchBegan(TEvent* event) {
    DialogMediator* dialog = dialogOf(this);
    const cocos2d::Vec2 p = touchPointOf(event);
    m_selected = -1;
    for (size_t i = 0; i < m_rewardSprites.size(); ++i)
        if (nearCentre(m_rewardSprites[i], p, kIconReach, kIconReach)) m_selected = static_cast<int>(i);
    // The close button is tested after the icons and so wins where they overlap; among overlapping
    // icons the later one wins.
    if (kCloseBox.press(dialog->node("close"), touchOfEvent(event))) m_selected = kCloseTarget;
    m_touchBegan = true;
}

void DialogController::onTouchEnded(TEvent* event) {
    // An end without a matching begin is dropped, so a choice left from an earlier touch cannot
    // fire.
    if (!m_touchBegan) return;
    m_touchBegan = false;
    DialogMediator* dialog = dialogOf(this);
    const cocos2d::Vec2 p = touchPointOf(event);
    // release() is called ahead of the loop, which can return early, so a touch that slides from
    // the close button onto an icon still reaches it.
    const bool onClose = kCloseBox.release(dialog->node("close"), touchOfEvent(event));
    // Tips open only when the touch began and ended on the same icon; sliding from one reward to
    // another does nothing.
    for (size_t i = 0; i < m_rewardSprites.size(); ++i)
        if (nearCentre(m_rewardSprites[i], p, kIconReach, kIconReach) && m_selected == static_cast<int>(i)) {
            showRewardTips(static_cast<int>(i));
            return;
        }
    if (m_selected == kCloseTarget && onClose) dialog->setVisible(false);
}

void DialogController::showRewardTips(int place) {
    DialogMediator* dialog = dialogOf(this);
    cocos2d::Sprite* icon = m_rewardSprites[static_cast<size_t>(place)];
    if (cocos2d::Node* tips = dialog->node("tipsNode")) tips->setLocalZOrder(icon->getLocalZOrder() + 2);
    // A reference is taken because its address goes out with message 1230; it points into
    // m_cellIds and not to a local that ends with this method.
    int& id = m_cellIds[place];
    if (itemIdRangeOf(id) == ItemIdRange::Henchman) {
        auto* henchman =
            dynamic_cast<MercenaryTipsMediator*>(TowerMediatorManager::getInstance()->getMediator(kHenchmanTipsScreen, true));
        if (!henchman) return;
        henchman->registerTarget(dialog->getTarget());
        henchman->setVisible(true);
        TMessage::getInstance()->sendMsg(kShowHenchmanTips, &id);
        return;
    }
    // The panel hangs at the icon's lower right corner.
    const cocos2d::Size& size = icon->getContentSize();
    // With y growing upward, an 80 by 80 icon at world position (200, 300) gives (240, 260).
    const cocos2d::Vec2 at = worldPositionOf(icon) + cocos2d::Vec2(size.width / 2, -size.height / 2);
    if (TipsNode* panel =
            showItemTips(id, at, dialog->node("tipsNode"), kTipsItems | kTipsEquipment | kTipsHenchmanEquipment))
        m_lastTips = panel;
}

// ---------------------------------------------------------------- quest dialog mediator

DialogMediator::~DialogMediator() {
    if (m_view) m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    // The conversation mediator was made with new in inited() and belongs to this one, so it is
    // disposed of here.
    if (m_npcDialog) m_npcDialog->dispose();
    NewBieManager::getInstance()->OnLevelUp();
}

void DialogMediator::initContorler() { m_controller = new DialogController(); }

void DialogMediator::inited() {
    loadView(m_view, getTarget(), "ui/DialogBox/DialogBox.ccbi", "DialogBox");
    if (cocos2d::Node* tips = node("tipsNode")) tips->setLocalZOrder(100);
    m_npcDialog = new NPCDialogMediator();
    // The conversation hangs on the same target as the dialog and stays hidden until message 320.
    m_npcDialog->registerTarget(getTarget());
    m_npcDialog->setVisible(false);
}

bool DialogMediator::isVisiable() {
    if (!m_view || !m_view->getParent()) return false;
    // During a conversation the dialog's own view is hidden, yet the quest dialog as a whole still
    // counts as visible.
    if (m_npcDialog && m_npcDialog->isVisiable()) return true;
    return m_view->isVisible();
}

void DialogMediator::setVisible(bool visible) { switchView(m_view, visible); }

cocos2d::Node* DialogMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Node* DialogMediator::cellNode(const char* format, int n) const {
    char name[32];
    // The format must hold a single %d: "frame%d" with 2 looks up "frame2". Names longer than 31
    // characters would be cut.
    std::snprintf(name, sizeof(name), format, n);
    return node(name);
}

bool DialogMediator::ClickButtonGuide(const GuiPareStruct& step) {
    cocos2d::Node* button = node("acceptBtn");
    if (!button) return false;
    // The button's lower left corner in world coordinates and its content size form the rectangle
    // that the guide frames. Without the button nothing is framed and the result is false.
    const cocos2d::Vec2 origin = button->convertToWorldSpace(cocos2d::Vec2(0, 0));
    m_guides.frame(&step, cocos2d::Rect(origin, button->getContentSize()));
    return true;
}

bool DialogMediator::removeGuideOverlay() {
    // Only one goes: the mask when there is one, else the rectangle.
    if (m_guides.layer) {
        m_guides.layer->removeFromParentAndCleanup(true);
        // The pointer is cleared because the removed layer may be freed; a stale one would be used
        // again on the next call.
        m_guides.layer = nullptr;
        return true;
    }
    if (m_guides.rectLayer) {
        m_guides.rectLayer->removeFromParentAndCleanup(true);
        m_guides.rectLayer = nullptr;
        return true;
    }
    return false;
}

void DialogMediator::forgetGuideOverlays() { m_guides.forget(); }

}  // namespace fightNS
