/*
 * Runs the prepare screen, where the player sees the current client with its rewards, may pray or
 * refresh for another client, and goes on to choosing a henchman. The client level comes in by
 * message 1541 or a refresh answer; the model passes it to the mediator's showClients, which
 * redraws everything that depends on it. The controller checks level and diamonds before it lets
 * the model send a request, and the answers come back through the model to the mediator. The
 * layout has to be loaded before anything else, as all nodes are looked up in it by name.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCPrepareMVC.h"

#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"
#include "comm/SingletonHolder.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/tables/GuildDebtRecords.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCClientTipsMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"

namespace fightNS {

namespace {

constexpr unsigned kSelection = 119;
constexpr int kMsgEnter = 1541, kMsgRefreshed = 1548, kMsgSelectionOpened = 1542;
constexpr int kPray = 380, kPrayAnswer = 381, kRefresh = 382, kRefreshAnswer = 383;
constexpr int kTextFree = 80, kTextTopLevel = 323, kTextPrayed = 330, kTextTooFewDiamonds = 19;
// At this level the refresh button only shows a text and sends nothing.
constexpr int kTopLevel = 5;
constexpr int kDebtConstants = 18;
constexpr int kPrayPrice = 4, kRefreshPrice = 5, kPlayerBonus = 9, kGuildBonus = 10;  // bytes 16, 20, 36, 40

// The node the touch pressed; one touch is in progress at a time.
cocos2d::Node* s_pressed = nullptr;

const tagFormulaConstantSet* debtConstants() {
    return GameConfigData::getInstance()->m_FormulaConstant.getDataById(kDebtConstants);
}

// 0 when the player has no current guild.
int guildLevel() {
    const GangInfo* guild = SingletonHolder<GangManager>::Instance()->getCurrentGang();
    return guild != nullptr ? static_cast<int>(guild->GangLevel) : 0;
}

// The format must hold exactly one %d: "Mazai%d" with 3 gives "Mazai3". Names longer than 31
// characters would be cut off.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// An empty sprite over `mark` in its parent, one above it, with `picture` one above that.
cocos2d::Sprite* frameOver(cocos2d::Sprite* mark, cocos2d::Node* picture) {
    // Without a parent there is nowhere to add the frame. The picture's new order counts only
    // among its own siblings, so it has to share the mark's parent to end up above the frame.
    if (mark == nullptr || mark->getParent() == nullptr) return nullptr;
    cocos2d::Sprite* frame = cocos2d::Sprite::create();
    frame->setPosition(mark->getPosition());
    mark->getParent()->addChild(frame, mark->getLocalZOrder() + 1);
    if (picture != nullptr) picture->setLocalZOrder(mark->getLocalZOrder() + 2);
    return frame;
}

// The test is strict, so having exactly the price is enough: at a price of 20, 19 diamonds are too
// few and 20 are not.
bool diamondsBelow(float price) {
    return static_cast<float>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()) < price;
}

void openRechargePrompt() {
    cocos2d::Node* city = cityTarget();
    DiamondRechargeMediator::showShortage(tableText(kTextTooFewDiamonds).c_str(), city, city);
}

}  // namespace

// ---------------------------------------------------------------- the screen

MCPrepareMediator::MCPrepareMediator() : LayoutMediator(Leave::PurgeEffect) {}

// The pressed node may belong to this view, and the static pointer outlives the screen.
MCPrepareMediator::~MCPrepareMediator() {
    s_pressed = nullptr;
}

void MCPrepareMediator::initContorler() { m_controller = new MCPrepareControllor(); }

void MCPrepareMediator::inited() {
    loadLayout("ui/ZhuiZhai/ZhuiZhai1.ccbi", "ChatMVC");
    // The newer prepare screen's one client box shares the layout, where the portraits stand.
    hideOtherScreensNodes(m_view, {"boxName", "BoxFrame", "box"});
    auto sprite = [this](const std::string& name) { return dynamic_cast<cocos2d::Sprite*>(node(name.c_str())); };
    auto label = [this](const std::string& name) { return labelNamed(m_view, name.c_str()); };
    m_close = node("close");
    m_clientName = label("display_name");
    // A missing portrait is stored as null rather than skipped, so that index i keeps meaning
    // client i + 1.
    for (int i = 1; i <= kClients; ++i) m_portraits.push_back(sprite(numbered("Mazai%d", i)));
    m_gold = label("coinNum");
    m_exp = label("MazaiExp");
    m_factor = label("factor");
    for (int i = 0; i < 2; ++i) {
        m_icons[i] = sprite(numbered("icon%d", i + 1));
        m_rewardFrames[i] = sprite(numbered("iconFrame%d", i + 1));
        m_counts[i] = label(numbered("num%d", i + 1));
        // Needs the icon and reward frame found just above. The result is null if the layout lacks
        // the reward frame.
        m_qualityFrames[i] = frameOver(m_rewardFrames[i], m_icons[i]);
    }
    m_notPrayed = node("prayNode");
    m_prayed = node("godNode");
    m_prayCost = label("dia_num2");
    m_refreshCost = label("dia_num1");
    m_effect = node("effectNode");
    // Stays hidden until a refresh brings a new client; see showClients.
    if (m_effect != nullptr) m_effect->setVisible(false);
    // Has to come after the portraits are collected, because it indexes into them.
    initClientImages();
}

// Places are filled in table order: the first row goes to the first portrait, and so on up to
// kClients.
void MCPrepareMediator::initClientImages() {
    IconManager* icons = IconManager::getInstance();
    int i = 0;
    forEachRecord(GameConfigData::getInstance()->m_ZhuizhaiSet, [&](const tagZhuizhaiSet& row) {
        // Returning false ends the walk, so rows beyond the available places are ignored.
        if (i >= kClients) return false;
        if (cocos2d::Sprite* portrait = m_portraits[static_cast<size_t>(i)])
            if (cocos2d::SpriteFrame* picture = icons->getSpriteFrameByName(recordText(row.portrait).c_str())) {
                portrait->setSpriteFrame(picture);
                // The row id travels in the tag; onTouchHead reads it back as the client level to
                // show.
                portrait->setTag(row.id);
            }
        ++i;
        return true;
    });
    // Missing nodes are again stored as null to keep the indexes in step with the client numbers.
    for (int n = 1; n <= kClients; ++n) {
        m_marks.push_back(dynamic_cast<cocos2d::Sprite*>(node(numbered("Yellow%d", n).c_str())));
        m_portraitFrames.push_back(dynamic_cast<cocos2d::Sprite*>(node(numbered("headFrame%d", n).c_str())));
    }
    i = 0;
    forEachRecord(GameConfigData::getInstance()->m_ZhuizhaiSet, [&](const tagZhuizhaiSet& row) {
        if (i >= kClients) return false;
        // The place is counted before any check can skip the row. If row 2 has no quality picture,
        // its frame stays bare and row 3 still goes to frame 3.
        cocos2d::Sprite* frame = m_portraitFrames[static_cast<size_t>(i++)];
        cocos2d::SpriteFrame* quality = icons->getEquipColorByType(row.quality);
        if (frame == nullptr || quality == nullptr) return true;
        cocos2d::Sprite* ring = cocos2d::Sprite::createWithSpriteFrame(quality);
        const cocos2d::Size size = frame->getContentSize();
        // A child's position is measured from its parent's lower left corner, so this is the
        // centre moved up by 2: an 80 by 80 frame puts the ring at (40, 42).
        ring->setPosition(size.width / 2, size.height / 2 + 2);
        frame->addChild(ring);
        return true;
    });
}

void MCPrepareMediator::showClients(int level) {
    // The model's copy is what the refresh and go buttons read, so it has to follow the level on
    // display.
    if (auto* model = dynamic_cast<MCPrepareModel*>(getModle())) model->setClientLevel(level);
    // Exactly one mark fits a level from 1 to kClients: level 3 lights the mark at index 2. A
    // level outside that range turns them all off.
    for (int i = 0; i < kClients; ++i)
        if (cocos2d::Sprite* mark = m_marks[static_cast<size_t>(i)]) mark->setVisible(i + 1 == level);
    // m_refreshing is set only around the call from onRefreshAns, so opening the screen doesn't
    // play the effect. The range test protects the index level - 1 below.
    if (m_refreshing && m_effect != nullptr && level >= 1 && level <= kClients) {
        if (cocos2d::Sprite* portrait = m_portraits[static_cast<size_t>(level - 1)]) m_effect->setPosition(portrait->getPosition());
        m_effect->setVisible(true);
        playerAnim();
    }
    // For a level without a table row the name and rewards stay as they were.
    if (const tagZhuizhaiSet* row = GameConfigData::getInstance()->m_ZhuizhaiSet.getDataById(level)) {
        if (m_clientName != nullptr) {
            m_clientName->setString(recordText(row->name));
            m_clientName->setTextColor(cocos2d::Color4B(MercenaryManager::getColorByQuality(row->quality), 255));
            m_clientName->enableOutline(cocos2d::Color4B(255, 255, 255, 255), 1);
            m_clientName->setVisible(true);
        }
        showReward(0, row->item1, row->item1Count);
        showReward(1, row->item2, row->item2Count);
    }
    showAmounts(level);
}

void MCPrepareMediator::showReward(int i, int id, int count) {
    IconManager* icons = IconManager::getInstance();
    cocos2d::SpriteFrame* picture = id != 0 ? icons->getSpriteFrameById(static_cast<uint64_t>(id)) : nullptr;
    // Icon, frame, count and quality ring appear or vanish together. A client with no second item
    // thus shows nothing left over from the client before.
    for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(m_icons[i]), static_cast<cocos2d::Node*>(m_rewardFrames[i]),
                             static_cast<cocos2d::Node*>(m_counts[i]), static_cast<cocos2d::Node*>(m_qualityFrames[i])})
        if (n != nullptr) n->setVisible(picture != nullptr);
    if (picture == nullptr) return;
    if (m_icons[i] != nullptr) {
        m_icons[i]->setSpriteFrame(picture);
        // The item id is kept in the tag for onTouchEquip, which opens the item's tips from it.
        m_icons[i]->setTag(id);
    }
    setLabelText(m_counts[i], "x" + std::to_string(count));
    icons->setItemFrame(static_cast<unsigned>(id), m_qualityFrames[i], m_icons[i], -1);
}

void MCPrepareMediator::showAmounts(int level) {
    const tagFormulaConstantSet* c = debtConstants();
    const int guild = guildLevel();
    // The bonus counts guild levels above the first and is cut to a whole number: level 4 with a
    // constant of 2.5 gives 3 * 2.5 = 7.5, shown as "7%".
    setLabelText(m_factor, c != nullptr ? std::to_string(static_cast<int>(static_cast<float>(guild - 1) * c->floatValue(kGuildBonus))) + "%"
                                        : "xxx");
    const tagZhuizhaiSet* row = GameConfigData::getInstance()->m_ZhuizhaiSet.getDataById(level);
    if (row == nullptr || c == nullptr) return;
    const int player = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getLevel());
    const float p = c->floatValue(kPlayerBonus), q = c->floatValue(kGuildBonus);
    // Gold and experience use the same formula with the same player level, guild level and
    // bonuses; only the base from the client's row differs.
    setLabelText(m_gold, std::to_string(debtRewardAmount(row->baseReward1, player, guild, p, q)));
    setLabelText(m_exp, std::to_string(debtRewardAmount(row->baseReward2, player, guild, p, q)));
    setLabelText(m_prayCost, std::to_string(static_cast<int>(c->floatValue(kPrayPrice))));
    // Shows the free text while a free refresh is left and the diamond price after that, matching
    // the test in onRefreashDebtClicked.
    setLabelText(m_refreshCost, m_freeRefreshes >= 1 ? tableText(kTextFree)
                                                     : std::to_string(static_cast<int>(c->floatValue(kRefreshPrice))));
}

void MCPrepareMediator::playerAnim() {
    if (m_view != nullptr) m_view->playAnimation("Play Timeline");
}

// The two nodes are alternatives, so exactly one of them is visible after the call.
void MCPrepareMediator::setIsPray(bool prayed) {
    if (m_notPrayed != nullptr) m_notPrayed->setVisible(!prayed);
    if (m_prayed != nullptr) m_prayed->setVisible(prayed);
}

void MCPrepareMediator::setVisible(bool visible) { showOrReleasePopup(m_view, visible, kScreen); }

bool MCPrepareMediator::isVisiable() { return shownWithAncestors(m_view); }

// ---------------------------------------------------------------- touches and buttons

void MCPrepareControllor::initModle() { m_modle = new MCPrepareModel(); }

void MCPrepareControllor::inited() {
    using C = MCPrepareControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onGodClick", &C::onPrayClicked},
                        {"onRefreshClick", &C::onRefreashDebtClicked},
                        {"onGoClick", &C::onGoClicked}});
}

bool MCPrepareControllor::checkTouchClosed(cocos2d::Touch* touch) const { return touchInBox(screen()->getClose(), touch); }

cocos2d::Node* MCPrepareControllor::checkTouchEquip(cocos2d::Touch* touch) const {
    for (int i = 0; i < 2; ++i) {
        cocos2d::Sprite* icon = screen()->rewardIcon(i);
        // A hidden reward slot keeps its place and its old tag, so visibility is tested to stop it
        // from opening tips for an item the client doesn't give.
        if (icon != nullptr && icon->isVisible() && touchInBox(icon, touch)) return icon;
    }
    return nullptr;
}

cocos2d::Node* MCPrepareControllor::checkTouchHead(cocos2d::Touch* touch) const {
    for (cocos2d::Sprite* portrait : screen()->portraits())
        if (touchInBox(portrait, touch)) return portrait;
    return nullptr;
}

void MCPrepareControllor::onTouchBegan(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Cleared first, so the early return for the close button leaves no node from an earlier touch
    // behind.
    s_pressed = nullptr;
    m_closing = checkTouchClosed(touch);
    if (m_closing) {
        screen()->getClose()->setScale(1.1f);
        return;
    }
    // Reward icons take precedence over portraits where the two overlap.
    s_pressed = checkTouchEquip(touch);
    if (s_pressed == nullptr) s_pressed = checkTouchHead(touch);
}

void MCPrepareControllor::onTouchEnded(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Restored on every release, even if the finger has left the button, or it would stay
    // enlarged.
    if (screen()->getClose() != nullptr) screen()->getClose()->setScale(1.0f);
    // Taken over and cleared before any handler runs, so the static pointer is already empty if a
    // handler opens or closes a screen.
    cocos2d::Node* pressed = s_pressed;
    s_pressed = nullptr;
    // Closing needs both press and release on the button; sliding off before letting go cancels
    // it. The flag is reset before the handler, so no member is touched after the screen is told
    // to hide.
    if (m_closing) {
        m_closing = false;
        if (checkTouchClosed(touch)) onCloseHandler();
        return;
    }
    if (pressed == nullptr) return;
    // A tap counts only if it ends on the node where it began: pressing one portrait and releasing
    // on another does nothing.
    if (pressed == checkTouchEquip(touch))
        onTouchEquip(pressed);
    else if (pressed == checkTouchHead(touch))
        onTouchHead(pressed);
}

void MCPrepareControllor::onTouchEquip(cocos2d::Node* icon) {
    cocos2d::Node* parent = icon != nullptr ? icon->getParent() : nullptr;
    if (parent == nullptr) return;
    const cocos2d::Size size = icon->getContentSize();
    // The icon's position is in its parent's coordinates, so the parent does the conversion. An
    // icon at (100, 50) of size 60 by 60 gives (130, 80) there, its upper right corner if it is
    // anchored at the centre.
    const cocos2d::Vec2 point = parent->convertToWorldSpace(icon->getPosition() + cocos2d::Vec2(size.width / 2, size.height / 2));
    showItemCommentTips(icon->getTag(), point, parent);
}

void MCPrepareControllor::onTouchHead(cocos2d::Node* portrait) {
    auto* tips = dynamic_cast<MCClientTipsMediator*>(TowerMediatorManager::getInstance()->getMediator(MCClientTipsMediator::kScreen, true));
    if (tips == nullptr) return;
    tips->registerTarget(screen()->getTarget());
    // The tag is the table row id set in initClientImages. The level is handed over before the
    // tips are made visible.
    tips->setClientLevel(portrait->getTag());
    tips->setVisible(true);
}

void MCPrepareControllor::onCloseHandler() { screen()->setVisible(false); }

// The price is checked here so that a player short of diamonds gets the recharge prompt instead of
// a request. The prayed state changes only when the answer arrives.
void MCPrepareControllor::onPrayClicked(TEvent*) {
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) return;
    if (diamondsBelow(c->floatValue(kPrayPrice))) {
        openRechargePrompt();
        return;
    }
    static_cast<MCPrepareModel*>(m_modle)->sendPrayReq();
}

void MCPrepareControllor::onRefreashDebtClicked(TEvent*) {
    auto* model = static_cast<MCPrepareModel*>(m_modle);
    // Tested before the price, so at the top level neither a free refresh nor diamonds are used
    // up.
    if (model->clientLevel() == kTopLevel) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextTopLevel);
        return;
    }
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) return;
    // The price matters only when no free refresh is left: with one left and no diamonds the
    // request is still sent, with none left and too few diamonds the prompt opens.
    if (screen()->freeRefreshesLeft() <= 0 && diamondsBelow(c->floatValue(kRefreshPrice))) {
        openRechargePrompt();
        return;
    }
    model->sendRefreashReq();
}

void MCPrepareControllor::onGoClicked(TEvent*) {
    auto* selection = dynamic_cast<MCSetMercenaryMediator*>(TowerMediatorManager::getInstance()->getMediator(kSelection, true));
    if (selection == nullptr) return;
    selection->registerTarget(screen()->getTarget());
    selection->setIsHijack(false);
    selection->setVisible(true);
    // The message comes after the selection screen has been created and shown. It carries the
    // address of a local variable, so a receiver has to copy the level and not keep the pointer.
    int level = static_cast<MCPrepareModel*>(m_modle)->clientLevel();
    TMessage::getInstance()->sendMsg(kMsgSelectionOpened, &level);
}

// ---------------------------------------------------------------- the model

void MCPrepareModel::inited() {
    using M = MCPrepareModel;
    m_listeners.listen(this, {{kMsgEnter, false, &M::onEnter}, {kPrayAnswer, true, &M::onPrayAns}, {kRefreshAnswer, true, &M::onRefreshAns}});
}

MCPrepareMediator* MCPrepareModel::screen() const { return dynamic_cast<MCPrepareMediator*>(getMediator()); }

void MCPrepareModel::sendPrayReq() {
    CommonRequest r;
    m_prayOut.send(kPray, r);
}

void MCPrepareModel::sendRefreashReq() {
    CommonRequest r;
    m_refreshOut.send(kRefresh, r);
}

void MCPrepareModel::onEnter(TEvent* event) {
    const int* level = answerOf<int>(event);
    if (level == nullptr || screen() == nullptr) return;
    // Without a level or a screen nothing is changed; otherwise the level is stored and the whole
    // display is built from it.
    m_clientLevel = *level;
    screen()->showClients(*level);
}

void MCPrepareModel::onPrayAns(TEvent* event) {
    const CommonAnswer* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return;
    // Released before the screen and the result are looked at, so neither a closed screen nor a
    // refusal blocks the next prayer.
    m_prayOut.release();
    if (screen() == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextPrayed);
    screen()->setIsPray(true);
}

void MCPrepareModel::onRefreshAns(TEvent* event) {
    const ZhuizhaiRefreshAnswer* a = answerOf<ZhuizhaiRefreshAnswer>(event);
    MCPrepareMediator* s = screen();
    // An answer with no request open is dropped, since handling it would count off one more free
    // refresh and announce the level again.
    if (a == nullptr || !m_refreshOut.locked()) return;
    m_refreshOut.release();
    if (s == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    int level = static_cast<int>(a->level());
    // The free refresh is counted off before the redraw, because showClients ends in showAmounts,
    // which picks the free text or the price from that count.
    s->useFreeRefresh();
    // The flag is raised for this one call, so that showClients moves the effect to the new
    // client's portrait and plays it.
    s->setRefreshing(true);
    s->showClients(level);
    s->setRefreshing(false);
    // Tells the main model, which stores the new level and counts off its own copy of the free
    // refreshes. The pointer is to a local, valid only until this handler returns.
    TMessage::getInstance()->sendMsg(kMsgRefreshed, &level);
}

}  // namespace fightNS
