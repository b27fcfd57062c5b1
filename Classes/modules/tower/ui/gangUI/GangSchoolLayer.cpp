/*
 * Lists the guild's training halls, shows which are locked and why, and opens the skills of the
 * one that is tapped. Entering the scene requests the list; its answer first stores the levels in
 * the guild's SchoolLvMap and then configures the hall nodes, which read that map to judge their
 * prerequisites. A touch must begin and end on the same hall to open it. Answer 706 rewrites the
 * building's level and requests the list again, so a training done in the detail layer reaches the
 * halls behind it.
 */
#include "modules/tower/ui/gangUI/GangSchoolLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CommonRequest.pb.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildRules.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangSchoolDetailLayer.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"

namespace fightNS {
namespace {

constexpr int kRequestHalls = 699, kAnswerHalls = 700, kAnswerSkillUp = 706;
constexpr int kTextPrerequisite = 663, kTextBuilding = 664, kTextLocked = 665;
constexpr int kSoundHall = 21;
const cocos2d::Color3B kRed(255, 0, 0);
const cocos2d::Color3B kGreen(0, 255, 42);

GangInfo* currentGang() { return GangManager::getInstance()->getCurrentGang(); }

const tagGangSchoolSet* hallRow(int id) { return GameConfigData::getInstance()->m_GangSchoolSet.getDataById(id); }

std::string rowName(const tagGangSchoolSet& row) { return fieldText(row.name); }

void setLine(cocos2d::Node* node, const std::string& text, const cocos2d::Color3B& colour) {
    setLabelText(dynamic_cast<cocos2d::Label*>(node), text);
    if (node != nullptr) node->setColor(colour);
}

// The centre is worked out in world coordinates, starting from the visible origin, which need not
// be (0, 0), and then converted for use as a child's position. With a 960 by 640 area at the
// origin, an unscaled layer standing at (480, 320) gets (0, 0).
cocos2d::Vec2 visibleCentreIn(cocos2d::Node* node) {
    cocos2d::Director* d = cocos2d::Director::getInstance();
    return node->convertToNodeSpace(d->getVisibleOrigin() +
                                    cocos2d::Vec2(d->getVisibleSize().width / 2, d->getVisibleSize().height / 2));
}

}  // namespace

// ---------------------------------------------------------------- one hall

cocos2d::Node* GangSchoolNode::find(GUILayer* view, const char* pattern) const {
    char name[32] = {};
    // The layout counts from 1: index 0 with "Text%d_2" looks for "Text1_2".
    std::snprintf(name, sizeof name, pattern, m_index + 1);
    return view->getRegisterNodeByName(name);
}

bool GangSchoolNode::init(GUILayer* view, int index) {
    // A missing view is the one failure. Nodes the layout lacks stay null, and init still
    // succeeds.
    if (view == nullptr) return false;
    m_index = index;
    m_cell = find(view, "node%d");
    m_frame = find(view, "frame%d");
    m_lock = find(view, "lock%d");
    m_bar = find(view, "exp_green%d");
    m_barBack = find(view, "loadingDi%d");
    m_expLabel = find(view, "exp%d");
    m_title = find(view, "jiesuotiaojian%d");
    m_text1 = find(view, "Text%d_1");
    m_text2 = find(view, "Text%d_2");
    return true;
}

// The lock and its conditions take the place of the progress bar and its text, so the two groups
// are switched in opposite directions.
void GangSchoolNode::setLock(bool locked) {
    setShown(m_lock, locked);
    setShown(m_title, locked);
    setShown(m_text1, locked);
    setShown(m_text2, locked);
    setShown(m_expLabel, !locked);
    setShown(m_bar, !locked);
    setShown(m_barBack, !locked);
}

// The lock node's visibility is itself the state, with no separate flag. A hall without that node
// counts as open.
bool GangSchoolNode::isLocked() const { return m_lock != nullptr && m_lock->isVisible(); }

void GangSchoolNode::setConfig(int hallId) {
    m_id = hallId;
    const GangInfo* gang = currentGang();
    const tagGangSchoolSet* row = hallRow(hallId);
    // The id is already stored here, but the lock stays as it was, because the conditions cannot
    // be judged.
    if (gang == nullptr || row == nullptr) {
        GameDebugger::sendLog("GangSchoolNode", 0xff0000, "GangSchoolSet: no hall %d", hallId);
        return;
    }
    // A hall without a prerequisite is open at once; its required building level is not looked at.
    if (row->preSchool == 0) {
        setLock(false);
        return;
    }
    const tagGangSchoolSet* pre = hallRow(row->preSchool);
    const std::string preName = pre != nullptr ? rowName(*pre) : std::string();
    // A prerequisite the answer did not list has not been trained.
    auto it = gang->SchoolLvMap.find(static_cast<uint32_t>(row->preSchool));
    const uint32_t preLevel = it != gang->SchoolLvMap.end() ? it->second : 0;
    const bool buildingShort = gang->SchoolLevel < static_cast<uint32_t>(row->hallLevel);
    const std::string buildingLine = formatTableText(tableText(kTextBuilding).c_str(), std::to_string(row->hallLevel));
    // The prerequisite is judged first. If it needs level 5 and stands at 3, its line is red and
    // names 5, while the building's line is red or green on its own account.
    if (preLevel < static_cast<uint32_t>(row->preLevel)) {
        setLock(true);
        setLine(m_text1, formatTableText(tableText(kTextPrerequisite).c_str(), {preName, std::to_string(row->preLevel)}), kRed);
        setLine(m_text2, buildingLine, buildingShort ? kRed : kGreen);
    } else if (buildingShort) {
        setLock(true);
        setLine(m_text1, formatTableText(tableText(kTextPrerequisite).c_str(), {preName, std::to_string(preLevel)}), kGreen);
        setLine(m_text2, buildingLine, kRed);
    } else {
        setLock(false);
    }
}

void GangSchoolNode::setExp(int level) {
    // Needs setConfig first, which decides the lock and stores the id for the row below. A locked
    // hall keeps its old level and text.
    if (isLocked()) return;
    m_level = level;
    const tagGangSchoolSet* row = hallRow(m_id);
    // Without a row the limit is 0: the text still appears, but the bar keeps its scale to avoid a
    // division by zero. Level 6 of 24 scales it to 0.25.
    const int limit = row != nullptr ? row->expLimit : 0;
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d/%d", level, limit);
    setLabelText(dynamic_cast<cocos2d::Label*>(m_expLabel), text);
    if (m_bar != nullptr && limit != 0) m_bar->setScaleX(static_cast<float>(level) / static_cast<float>(limit));
}

// ---------------------------------------------------------------- the boxing hall

GangSchoolLayer::~GangSchoolLayer() { releaseListener(); }

bool GangSchoolLayer::init() {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/Guild/GuildQuanguan.ccbi", "MaZaiMap");
    // The nodes are looked up in the view, so this has to follow loadView, and it has to come
    // before an answer can fill them.
    initNodes(m_view);
    setListener();
    const GangInfo* gang = currentGang();
    showBuildingLevel(gang != nullptr ? gang->SchoolLevel : 0);
    showBuildingButtonByOffice();
    // The contribution is left out here and written by onDataAns when the list arrives.
    setContributionLabels(nullptr, label("diamondNum"));
    return true;
}

void GangSchoolLayer::initNodes(GUILayer* view) {
    m_nodes.clear();
    for (int i = 0; i < kHalls; ++i) {
        auto* node = new GangSchoolNode();
        node->init(view, i);
        m_nodes.emplace_back();
        m_nodes.back().adopt(node);
    }
}

void GangSchoolLayer::setListener() {
    m_events.bindModal(m_view, this, &GangSchoolLayer::onTouchBegin, &GangSchoolLayer::onTouchEnd,
                       {{"onShengjiClick", &GangSchoolLayer::onUpdateConstruction},
                        {"onReturnClick", &GangSchoolLayer::onCloseHandler}});
    if (auto* sv = dynamic_cast<cocos2d::extension::ScrollView*>(named("sv"))) {
        sv->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        sv->setTouchEnabled(true);
        sv->setSwallowsTouches(false);  // the halls' touches are the view's
    }
    ServerTool::getInstance()->listenMsg(kAnswerHalls, m_halls);
    // Training happens in the detail layer, a child of this one, so this layer is still listening
    // when its answer comes.
    ServerTool::getInstance()->listenMsg(kAnswerSkillUp, m_skillUp);
}

void GangSchoolLayer::releaseListener() {
    ServerTool::getInstance()->removeMsg(kAnswerHalls, m_halls);
    // Both handles are members and must be off the server's lists before the layer is destroyed.
    ServerTool::getInstance()->removeMsg(kAnswerSkillUp, m_skillUp);
}

void GangSchoolLayer::onEnter() {
    GangPopupLayer::onEnter();
    sendDataReq();
}

void GangSchoolLayer::sendDataReq() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestHalls, request);
}

void GangSchoolLayer::showBuildingLevel(uint32_t level) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "Lv.%d", static_cast<int>(level));
    setText("Lv", text);
}

void GangSchoolLayer::onDataAns(TEvent* event) {
    const auto* answer = event ? static_cast<const GuildBoxingListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    GangInfo* gang = currentGang();
    // The answer needs a guild to store its levels in; without one it is dropped.
    if (gang == nullptr) return;
    const auto halls = boxingSchools(*answer);
    // Every level first: a hall's prerequisite may come after it.
    for (const auto& [id, level] : halls) gang->SchoolLvMap[id] = level;
    // Halls fill the slots in the order of the answer. Halls beyond the last slot are not shown,
    // and slots beyond the last hall keep what they had.
    for (size_t i = 0; i < halls.size() && i < m_nodes.size(); ++i) {
        // This must come before setExp, which reads the lock and the id set here.
        m_nodes[i]->setConfig(static_cast<int>(halls[i].first));
        m_nodes[i]->setExp(static_cast<int>(halls[i].second));
    }
    setContributionLabels(label("goldNum"), nullptr);
}

void GangSchoolLayer::onUpdateConstructionAns(TEvent*) {
    // The label keeps the building's level: the guild's level belongs to the guild hall.
    if (const GangInfo* gang = currentGang()) showBuildingLevel(gang->SchoolLevel);
    // A training can raise a hall to the level another one waits for, so the locks are judged
    // again from a fresh list.
    sendDataReq();
}

void GangSchoolLayer::onUpdateConstruction(TEvent*) {
    if (GangUpdateLayer* buildings = GangUpdateLayer::create()) addChild(buildings);
}

bool GangSchoolLayer::checkTouchNode(cocos2d::Node* node, cocos2d::Touch* touch) { return touchInBox(node, touch); }

// Returns the first hall whose frame holds the touch, or null between the halls.
GangSchoolNode* GangSchoolLayer::checkTouchSchoolNode(cocos2d::Touch* touch) const {
    for (const auto& node : m_nodes)
        if (checkTouchNode(node->getFrame(), touch)) return node;
    return nullptr;
}

void GangSchoolLayer::onTouchBegin(TEvent* event) { m_touched = checkTouchSchoolNode(touchOfEvent(event)); }

void GangSchoolLayer::onTouchEnd(TEvent* event) {
    GangSchoolNode* began = m_touched;
    // Cleared before the test, so a hall remembered from this touch cannot be matched by a later
    // one.
    m_touched = nullptr;
    // A drag that begins on one hall and ends on another, as when scrolling, opens nothing.
    if (began != nullptr && checkTouchSchoolNode(touchOfEvent(event)) == began) onTouchSchoolNode(began);
}

void GangSchoolLayer::onTouchSchoolNode(GangSchoolNode* node) {
    GameMusicTool::playEventByEnum(kSoundHall);
    // A locked hall answers with a tip, and no detail layer is created.
    if (node->isLocked()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextLocked);
        return;
    }
    GangSchoolDetailLayer* detail = GangSchoolDetailLayer::create();
    if (detail == nullptr) return;
    detail->setPosition(visibleCentreIn(this));
    // The order matters: setExp takes its limit from the hall set here, and both come before
    // addChild, because entering the scene sends the request with that hall id.
    detail->setConfig(node->getID());
    // Shows the progress from the hall list until the skill answer replaces it with the sum of the
    // levels.
    detail->setExp(node->getExp());
    addChild(detail);
}

}  // namespace fightNS
