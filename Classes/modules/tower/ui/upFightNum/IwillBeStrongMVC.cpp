/*
 * Runs the get-stronger guide from the ways table to the screen a suggestion leads to. The
 * mediator fills the left list and remembers which entry belongs to which interface id; the model
 * asks the server for ratings and hands each score back to the mediator, which finds the entry by
 * that id. The controller turns a tap on the left list into a selection, and the selected index
 * later decides which record a suggestion button reads. Opening a suggested screen registers it on
 * the guide's own parent before the guide is released.
 */
#include "modules/tower/ui/upFightNum/IwillBeStrongMVC.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BattleTipsAnswer.pb.h"
#include "CommandManager.h"
#include "CommonRequest.pb.h"
#include "ListBagRequest.pb.h"
#include "comm/SingletonHolder.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/common/UiUnlockCheck.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GuildOpeners.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/task/TaskController.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/task/TaskTables.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/upFightNum/FightNumGrades.h"
#include "modules/tower/ui/upFightNum/UpFightNumUIMVC.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr unsigned kPromptScreen = 53, kEvaluationScreen = 2, kStageScreen = 12;
constexpr int kMsgDiamondToStones = 354, kMsgGuildStore = 1539;
constexpr int kRequestBag = 26;
constexpr uint32_t kGuildStoreBag = 1;
constexpr StrengthenType kStrengthenStarUp = 2, kStrengthenLevelUp = 4;
const cocos2d::Color3B kLabelColour(38, 163, 233), kSelectedColour(255, 255, 0);

// The node of that name below `root`, depth first.
cocos2d::Node* findNamed(cocos2d::Node* root, const std::string& name) {
    // Callers pass lookups straight in, so a missing scroll node ends here as "not found".
    if (root == nullptr) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        // A child's own name is tested before its subtree, so with duplicate names the first in
        // that order wins. The root's own name is not tested.
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

cocos2d::Node* contentOf(cocos2d::Node* scroll) {
    auto* view = dynamic_cast<cocos2d::extension::ScrollView*>(scroll);
    // The list entries sit in the scroll view's container. A node of another type is searched
    // directly, and null stays null.
    return view ? view->getContainer() : scroll;
}

void scrollToTop(cocos2d::Node* scroll) {
    auto* view = dynamic_cast<cocos2d::extension::ScrollView*>(scroll);
    if (view == nullptr || view->getContainer() == nullptr) return;
    // The y axis points up, so offset 0 shows the bottom of the content. With a view 400 high and
    // content 1000 high, the offset -600 brings the two top edges together.
    view->setContentOffset(cocos2d::Vec2(0, view->getViewSize().height - view->getContainer()->getContentSize().height));
}

const tagIwillBeStrongSet* wayRecord(int id) {
    return GameConfigData::getInstance()->m_IwillBeStrongUiSet.getDataById(id);
}

int suggestionUi(const tagIwillBeStrongEntry& entry) {
    int id = 0;
    // The target screen's id is stored as raw bytes in this field. Copying them avoids reading an
    // int through a pointer that may not be aligned, since the row is packed.
    std::memcpy(&id, entry.reserved0, sizeof(id));
    return id;
}

void logMissing(const char* what) { GameDebugger::sendLog(kTag, 0, "Assert failed: %s", what); }

}  // namespace

// ---------------------------------------------------------------- mediator

IwillBeStrongMediator::IwillBeStrongMediator()
    : LayoutMediator(kTag, "~IwillBeStrongMediator 738", Leave::PurgeEffect) {}

IwillBeStrongMediator::~IwillBeStrongMediator() {
    m_entries.clear();
}

void IwillBeStrongMediator::initContorler() { m_controller = new IwillBeStrongController(); }

cocos2d::Node* IwillBeStrongMediator::leftNode(const char* base, int entry) const {
    char name[32];
    // Entry 2 is therefore "node2" but "icon3" and "Label3"; the right list below uses the entry
    // number unchanged for every base name.
    std::snprintf(name, sizeof(name), "%s%d", base, std::strcmp(base, "node") == 0 ? entry : entry + 1);
    return findNamed(contentOf(node("scroll1")), name);
}

cocos2d::Node* IwillBeStrongMediator::rightNode(const char* base, int entry) const {
    char name[32];
    std::snprintf(name, sizeof(name), "%s%d", base, entry);
    return findNamed(contentOf(node("scroll2")), name);
}

int IwillBeStrongMediator::entryOf(int interfaceId) const {
    auto it = m_entries.find(interfaceId);
    return it == m_entries.end() ? -1 : it->second;
}

void IwillBeStrongMediator::inited() {
    loadLayout("ui/Fighting/FightingInterface.ccbi", "UpFightNum3");
    if (cocos2d::Node* bar = leftNode("green", 0)) {
        // Measured before any rating resizes the bar, because showRating() scales from these
        // values. Taken after a score of 50, they would hold half the width. The first entry's bar
        // stands for all of them.
        m_barWidth = std::trunc(bar->getContentSize().width);
        m_barHeight = std::trunc(bar->getContentSize().height);
    }
    for (int k = 0; k < kSuggestions; ++k) setShown(rightNode("node", k), false);
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("lv"))) l->setString(std::to_string(me()->getLevel()));
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("my_fight"))) l->setString(std::to_string(me()->getFightingCapacity()));
    // This fills the map from interface id to entry; until then showRating() finds no entry and
    // drops the score.
    iniData();
    scrollToTop(node("scroll1"));
    scrollToTop(node("scroll2"));
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    // The highlight follows only when the record exists. The selected index starts at 0 and so
    // already agrees with this first choice.
    if (selectTheLeftUI(0)) showSelectSp9(0);
}

// A table of fewer than eight ways fills the entries it has; the rest stay as the layout has them.
void IwillBeStrongMediator::iniData() {
    const ResMapTempete<tagIwillBeStrongSet>& ways = GameConfigData::getInstance()->m_IwillBeStrongUiSet;
    const int count = std::min(ways.getCount(), kWays);
    for (int i = 0; i < count; ++i) {
        const tagIwillBeStrongSet& way = ways.getData()[i];
        // Should two rows share an interface id, the later one takes the map entry and receives
        // the rating.
        m_entries[way.uiId] = i;
        if (auto* l = dynamic_cast<cocos2d::Label*>(leftNode("Label", i))) l->setString(tableText(way.title, sizeof(way.title)));
        setFrameOf(dynamic_cast<cocos2d::Sprite*>(leftNode("icon", i)), tableText(way.subtitle, sizeof(way.subtitle)));
        // A closed way shows its "not_open" and "grey" nodes and an open one its "dark_fra". The
        // bar and the grade need both an open way and a nonzero iconFlag, so an open way with flag
        // 0 shows neither.
        const bool open = me()->isUiShouldOpen(way.uiId);
        setShown(leftNode("not_open", i), !open);
        setShown(leftNode("grey", i), !open);
        setShown(leftNode("dark_fra", i), open);
        setShown(leftNode("exp_node", i), open && way.iconFlag != 0);
        setShown(leftNode("level", i), open && way.iconFlag != 0);
    }
}

bool IwillBeStrongMediator::selectTheLeftUI(int index) {
    // The list is filled by row position, but this looks up by record id. The ids must therefore
    // run 1, 2, 3 in table order, or an entry would show another way's suggestions: index 2 reads
    // the record with id 3.
    const tagIwillBeStrongSet* way = wayRecord(index + 1);
    if (way == nullptr) {
        logMissing("dataSet is null");
        return false;
    }
    // All slots are hidden first, so that going from a way with five suggestions to one with three
    // leaves no stale rows in slots 3 and 4.
    for (int k = 0; k < kSuggestions; ++k) setShown(rightNode("node", k), false);
    const int entries = way->entryCount;  // copied: std::min binds references, the row is packed
    const int count = std::min(entries, kSuggestions);
    for (int k = 0; k < count; ++k) {
        setShown(rightNode("node", k), true);
        if (auto* l = dynamic_cast<cocos2d::Label*>(rightNode("info", k)))
            l->setString(tableText(way->entries[k].text, sizeof(way->entries[k].text)));
        if (auto* l = dynamic_cast<cocos2d::Label*>(rightNode("title", k)))
            l->setString(tableText(way->entries[k].name, sizeof(way->entries[k].name)));
    }
    // The container may still be scrolled from the previous way, so it goes back to its top.
    scrollToTop(node("scroll2"));
    return true;
}

void IwillBeStrongMediator::showSelectSp9(int index) {
    // Clearing every entry means the previous selection need not be known.
    for (int i = 0; i < kWays; ++i) {
        setShown(leftNode("select", i), false);
        if (cocos2d::Node* l = leftNode("Label", i)) l->setColor(kLabelColour);
    }
    // An index outside the list leaves nothing highlighted.
    if (index < 0 || index >= kWays) return;
    setShown(leftNode("select", index), true);
    if (cocos2d::Node* l = leftNode("Label", index)) l->setColor(kSelectedColour);
}

void IwillBeStrongMediator::showRating(int interfaceId, int score) {
    const int entry = entryOf(interfaceId);
    if (entry < 0) return;  // a rating of a way the list lacks
    // With a measured width of 200, a score of 80 makes the bar 160 wide and puts "light" at its
    // end.
    setLongExp(leftNode("green", entry), leftNode("light", entry), m_barWidth, m_barHeight, score);
    showGrade(dynamic_cast<cocos2d::Sprite*>(leftNode("level", entry)), score);
}

// ---------------------------------------------------------------- model

IwillBeStrongModle::~IwillBeStrongModle() { ServerTool::getInstance()->removeMsg(kAnswer, m_answer); }

void IwillBeStrongModle::inited() {
    // The listener is in place before the request goes out, so the answer cannot come in unheard.
    ServerTool::getInstance()->listenMsg(kAnswer, m_answer);
    CommonRequest request;
    ServerTool::getInstance()->send(kRequest, request);
}

void IwillBeStrongModle::onAnswerZDLPJ(TEvent* event) {
    // The cast is unchecked: it relies on this handler being registered for kAnswer alone, whose
    // data is taken to be a BattleTipsAnswer.
    const auto* answer = event ? static_cast<const BattleTipsAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // On a failed result the stored scores and the bars stay as they were.
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerZDLPJ", 889, static_cast<int>(answer->result()));
        return;
    }
    // The keys are interface ids and must match uiId in the ways table, because showRating() finds
    // the entry through them. GoToUibyUiId() uses the same numbers for its cases.
    m_scores[7] = static_cast<int>(answer->equip());
    m_scores[11] = static_cast<int>(answer->mingge());
    m_scores[8] = static_cast<int>(answer->skill());
    m_scores[10] = static_cast<int>(answer->dragon());
    m_scores[6] = static_cast<int>(answer->machai());
    auto* guide = static_cast<IwillBeStrongMediator*>(m_mediator);
    // The map can hold ids that the list lacks; showRating() skips those, so no check is needed
    // here.
    for (const auto& [id, score] : m_scores) guide->showRating(id, score);
}

// ---------------------------------------------------------------- controller

IwillBeStrongController::~IwillBeStrongController() {}

void IwillBeStrongController::initModle() { m_modle = new IwillBeStrongModle(); }

void IwillBeStrongController::inited() {
    GUILayer* view = screen()->getView();
    // Without a view there is no dispatcher to listen on, and the guide gets no input.
    if (view == nullptr) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("onGo1Click", m_go);
    d->addEventListener("onPromoteClick", m_promote);
    d->addEventListener("onReturnClick", m_return);
    d->addEventListener(kGUITouchBegan, m_began);
    d->addEventListener(kGUITouchMoved, m_movedHandle);
    d->addEventListener(kGUITouchEnded, m_ended);
}

bool IwillBeStrongController::checkTheUiIsOpenById(int interfaceId) {
    // The namespace is spelled out because this method has the same name and would hide the free
    // function.
    return fightNS::checkTheUiIsOpenById(interfaceId, UnlockRule::LevelAndQuest);
}

void IwillBeStrongController::onGo1Click(TEvent* event) {
    cocos2d::Node* button = menuSenderOf(event);
    if (button == nullptr) return;
    // The button's tag is the suggestion's slot, so the layout must tag the buttons 0 to 4. The
    // way itself comes from the last selection that succeeded.
    const int index = button->getTag();
    const tagIwillBeStrongSet* way = wayRecord(screen()->getSelected() + 1);
    if (way == nullptr) {
        logMissing("tagIwillBeStrongSet is Null");
        return;
    }
    // This keeps the tag within the slots before it indexes the record.
    if (index < 0 || index >= IwillBeStrongMediator::kSuggestions) return;
    const int uiId = suggestionUi(way->entries[index]);
    // The id has to be a known screen before its opening rule is asked for.
    if (GameConfigData::getInstance()->m_UISet.getDataById(uiId) == nullptr) {
        logMissing("ui is Null");
        return;
    }
    // When the screen is still closed, only the notice appears and the guide stays open.
    if (me()->isUiShouldOpen(uiId))
        GoToUibyUiId(uiId);
    else
        fightNS::showClosedNotice(uiId);
}

void IwillBeStrongController::GoToUibyUiId(int interfaceId) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // Opened screens hang on the guide's own target, not on the guide, so that they do not depend
    // on it once it is released.
    auto* parent = static_cast<cocos2d::Node*>(screen()->getTarget());
    auto take = [&](unsigned id, bool onlyWhenNone) -> CMediator* {
        CMediator* m = town->getMediator(id, true);
        // With onlyWhenNone set, a screen that already has a target keeps it; otherwise it is
        // registered again on this parent.
        if (m && (!onlyWhenNone || m->getTarget() == nullptr)) m->registerTarget(parent);
        return m;
    };
    auto show = [](CMediator* m) {
        // A null mediator fails both casts and is ignored. The dragon screen has its own way of
        // showing and is tried first; for a plain one the view is made visible.
        if (auto* dragon = dynamic_cast<DragonDesignUIMediator*>(m)) return dragon->setVisible(true);
        if (auto* plain = dynamic_cast<PlainLayerMediator*>(m))
            if (plain->getView()) plain->getView()->setVisible(true);
    };
    switch (interfaceId) {
        case 4:
        case 26:
            if (auto* quests = dynamic_cast<TaskMediator*>(take(38, true))) {
                quests->setVisible(true);
                TMessage::getInstance()->sendMsg(332);
                // Ids 4 and 26 open the same quest screen; 26 goes on to the daily quests by
                // calling the click handler without an event.
                if (interfaceId == 26) quests->getTaskController()->onDailyClick(nullptr);
            }
            break;
        case 6: openHenchmanEntry(parent); break;
        case 7:
            if (auto* workshop = dynamic_cast<EquipStrengthenUIMediator*>(take(18, true))) workshop->setVisiable(true);
            break;
        case 8:
            show(take(22, false));
            TMessage::getInstance()->sendMsg(306);
            break;
        case 10: show(take(37, true)); break;
        case 11:
        case 45:
            // Both ids fetch the grid screen but keep it hidden, with the hunting screen shown in
            // its place. Id 45 additionally opens screen 99 and sends its message.
            if (auto* grid = dynamic_cast<LifeGridUIMediator*>(take(24, true))) grid->setVisiable(false);
            if (auto* hunting = dynamic_cast<GetLifeGridUIMediator*>(take(25, true))) hunting->setVisible(true);
            if (interfaceId == 45) {
                take(99, true);
                TMessage::getInstance()->sendMsg(kMsgDiamondToStones);
            }
            break;
        case 12: show(take(129, false)); break;
        case 15:
        case 29:
            if (auto* vip = dynamic_cast<VIPUIMediator*>(take(43, true))) {
                // Id 15 asks for view type 1 and id 29 for view type 0 of the same screen.
                vip->setViewType(interfaceId == 15 ? 1 : 0);
                vip->setVisible(true);
            }
            break;
        case 16: show(take(49, false)); break;
        case 19:
            take(70, false);
            TMessage::getInstance()->sendMsg(343);
            break;
        case 33:
        case 34:
            if (auto* workshop = dynamic_cast<EquipStrengthenUIMediator*>(take(18, true))) {
                // Id 33 leads to star-up and 34 to level-up. The node added, the strengthen type
                // and the button enabled must all follow the same choice, so a change to one
                // branch needs its counterpart in the others.
                const bool starUp = interfaceId == 33;
                workshop->addSelfEquipSlotNode();
                if (starUp)
                    workshop->addUpstarNode();
                else
                    workshop->addUpLevelNode();
                workshop->setStrengthenType(starUp ? kStrengthenStarUp : kStrengthenLevelUp);
                workshop->setCurSelectBagOrSelf(0);
                if (starUp)
                    workshop->enableUpstarBtn();
                else
                    workshop->enableTheLevelUpBtn();
            }
            break;
        case 35: openDebtCollectionOrAskForGuild(parent); break;
        case 41: {
            CommandManager::getInstance()->setEnable(true);
            if (CMediator* stages = town->getMediator(kStageScreen, false)) {
                if (auto* plain = dynamic_cast<PlainLayerMediator*>(stages))
                    if (plain->getView() && !plain->getView()->isVisible()) TMessage::getInstance()->sendMsg(304);
                show(stages);
                // Returning here skips both releases at the end of the method.
                return;  // the guide stays under the stage screen
            }
            take(kStageScreen, false);
            TMessage::getInstance()->sendMsg(304);
            break;
        }
        case 42:
            take(77, true);
            TMessage::getInstance()->sendMsg(353);
            break;
        case 43:
            // The store needs a guild: with one, the bag is requested and the store shown; without
            // one, the player is led to the guild prompt instead.
            if (SingletonHolder<GangManager>::Instance()->getCurrentGang() != nullptr) {
                ListBagRequest request;
                request.set_bagtype(kGuildStoreBag);
                ServerTool::getInstance()->send(kRequestBag, request);
                if (auto* store = dynamic_cast<GangStoreMediator*>(take(115, false))) store->setVisible(true);
                TMessage::getInstance()->sendMsg(kMsgGuildStore);
            } else {
                askForGuildUnder(parent);
            }
            break;
        case 44: take(29, false); break;
        case 46:
            show(take(96, false));
            TMessage::getInstance()->sendMsg(913);
            break;
        // An id without a case opens nothing, yet the guide and the prompt are still released
        // below.
        default: break;
    }
    // The releases come last, after everything that reads the guide's target through this
    // controller.
    town->releaseMediator(IwillBeStrongMediator::kTownScreen);
    town->releaseMediator(kPromptScreen);
}

void IwillBeStrongController::onPromoteClick(TEvent*) {
    // The evaluation screen belongs to a different manager from the guide, which is released
    // through the town's below.
    CMediator* evaluation = ZhuizhaiMediatorManager::getInstance()->getMediator(kEvaluationScreen, true);
    if (evaluation) {
        // The guide's target is read while the guide still exists. An evaluation screen that
        // already has a target keeps it.
        if (evaluation->getTarget() == nullptr) evaluation->registerTarget(screen()->getTarget());
        if (auto* screen = dynamic_cast<UpFightNumUIMediator*>(evaluation)) screen->setVisible(true);
    }
    TowerMediatorManager::getInstance()->releaseMediator(IwillBeStrongMediator::kTownScreen);
}

void IwillBeStrongController::onReturnClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(IwillBeStrongMediator::kTownScreen);
}

namespace {
bool hits(cocos2d::Node* n, const cocos2d::Vec2& at) {
    // An entry the layout lacks counts as a miss, so the loops over all eight ways need no checks
    // of their own.
    if (n == nullptr) return false;
    // This is the node's own size without any scaling. Visibility is not tested either, so a
    // hidden "grey" node still takes the press of an open way.
    const cocos2d::Size s = n->getContentSize();
    return hitsNode(n, at.x, at.y, std::trunc(s.width), std::trunc(s.height));
}
}  // namespace

void IwillBeStrongController::onTouchBegan(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    m_beganX = at.x;
    m_beganY = at.y;
    m_moved = false;
    // Both indexes are reset at each press, because a drag ends without clearing them.
    m_pressed = m_released = -1;
    for (int i = 0; i < IwillBeStrongMediator::kWays; ++i)
        if (hits(screen()->leftNode("grey", i), at)) {
            m_pressed = i;
            break;
        }
}

void IwillBeStrongController::onTouchMoved(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    // A shift of exactly 10 on either axis still counts as a tap, 11 does not. Once set, the flag
    // stays for the whole touch, even if the finger returns to its start.
    if (std::fabs(at.x - m_beganX) > 10 || std::fabs(at.y - m_beganY) > 10) m_moved = true;
}

void IwillBeStrongController::onTouchEnded(TEvent* event) {
    // A drag scrolls the list and must not select the entry it happens to end on.
    if (m_moved) return;
    const cocos2d::Vec2 at = touchPointOf(event);
    for (int i = 0; i < IwillBeStrongMediator::kWays; ++i)
        if (hits(screen()->leftNode("dark_fra", i), at)) {
            m_released = i;
            break;
        }
    // Pressing entry 2 and releasing on entry 3 selects nothing, and neither does a release
    // outside the list.
    if (m_released >= 0 && m_released == m_pressed) {
        const ResMapTempete<tagIwillBeStrongSet>& ways = GameConfigData::getInstance()->m_IwillBeStrongUiSet;
        // The order matters: the count guards the row access, the opening test shows its notice
        // for a closed way, and only then does the right list change. The highlight and the stored
        // index follow on success, so the suggestions on view and the record onGo1Click() reads
        // stay the same way.
        if (m_pressed < ways.getCount() && checkTheUiIsOpenById(ways.getData()[m_pressed].uiId) &&
            screen()->selectTheLeftUI(m_pressed)) {
            screen()->showSelectSp9(m_pressed);
            screen()->setSelected(m_pressed);
        }
    }
    m_pressed = m_released = -1;
}

}  // namespace fightNS
