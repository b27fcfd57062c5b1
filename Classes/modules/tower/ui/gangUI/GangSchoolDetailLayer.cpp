/*
 * Shows one training hall's skills and lets the player train them. The owner creates the layer,
 * calls setConfig with the hall id and then adds it, and entering the scene sends the skill
 * request. The answer flows through setSkillLevel into showSkill, which fills a layout row from
 * the skill table and packs skill and level into the button's tag. A click unpacks that tag,
 * checks the contribution and sends the training; its answer deducts the cost and asks for the
 * skills again. m_trainOut and m_trainCost tie an answer to the training it pays for.
 */
#include "modules/tower/ui/gangUI/GangSchoolDetailLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildBoxingSkillListRequest.pb.h"
#include "GuildBoxingSkillUpgradeRequest.pb.h"
#include "GuildRules.h"
#include "CommonAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"

namespace fightNS {
namespace {

constexpr int kRequestSkills = 703, kAnswerSkills = 704, kAnswerUpgrade = 706;
constexpr int kMsgRefresh = 1502;
constexpr int kTextContribution = 245, kTextHighest = 673;
constexpr int kSoundButton = 21;
constexpr int kDefaultLimit = 10;
constexpr float kAttrRise = 15.0f, kAttrDrop = 30.0f;
constexpr float kLevelX = -155.0f, kHighestX = -57.0f;
// The low 24 bits hold levels up to 16777215, which leaves 8 bits of a 32-bit tag for the skill
// id, hence 255 at most.
constexpr uint32_t kLevelBits = 24, kLevelMask = (1u << kLevelBits) - 1, kMaxTaggedSkill = 255;
constexpr const char* kTag = "GangSchoolDetail";

GangInfo* currentGang() { return GangManager::getInstance()->getCurrentGang(); }

// The table has a row per skill, hall and level. Null means there is no such level, which
// showSkill uses to find the end of training.
const tagGangSkillSet* skillRow(int skill, int hall, int level) {
    return GameConfigData::getInstance()->m_GangSkillSet.getDataByIdAndGradeIDAndLevel(skill, hall, level);
}


std::string levelText(int level) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "Lv.%d", level);
    return text;
}

std::string valueText(float value) {
    char text[48] = {};
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// An attribute line's name label and number: the number at the name's right edge, both raised
// by `rise` from where they stand.
void placeAttribute(cocos2d::Node* name, cocos2d::Node* number, const tagGangSkillAttr& attr, float rise) {
    if (name == nullptr || number == nullptr) return;
    setText(name, fieldText(attr.name, sizeof attr.name));
    // The rise is added to the present position, so the labels must be put back to their base
    // first, as showSkill does; otherwise each refresh would push them further up.
    name->setPositionY(name->getPositionY() + rise);
    setText(number, valueText(attr.value));
    // The name's text is set before this because its width places the number: a name at x 20 that
    // is 60 wide puts the number at x 80.
    number->setPosition(name->getPositionX() + name->getContentSize().width, number->getPositionY() + rise);
    name->setVisible(true);
    number->setVisible(true);
}

}  // namespace

// The three answer handles are members, so they have to be off the server's lists before they are
// destroyed.
GangSchoolDetailLayer::~GangSchoolDetailLayer() { releaseListener(); }

bool GangSchoolDetailLayer::init() {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/Guild/GuildQuanguan1.ccbi", "MaZaiMap");
    if (m_view != nullptr) m_view->ignoreAnchorPointForPosition(false);
    setContributionLabels(label("goldNum"), label("diamondNum"));
    char name[32] = {};
    // Builds a node name and looks it up. A pattern with one %d ignores k, while "Shuxing%d_%d"
    // with 2 and 3 gives "Shuxing2_3".
    auto find = [&](const char* pattern, int n, int k = 0) {
        std::snprintf(name, sizeof name, pattern, n, k);
        return named(name);
    };
    for (int n = 1; n <= kSkills; ++n) {
        auto* node = new SkillNode();
        node->icon = find("Skill%d", n);
        node->name = find("SkillName%d", n);
        node->level = find("Lv%d_1", n);
        node->nextLevel = find("Lv%d_2", n);
        for (int k = 1; k <= kAttrLabels; ++k) {
            cocos2d::Node* attr = find("Shuxing%d_%d", n, k);
            cocos2d::Node* num = find("Num%d_%d", n, k);
            // A pair is taken whole or not at all, so the four vectors keep the same length and
            // index k means the same pair in each.
            if (attr == nullptr || num == nullptr) continue;
            node->attrs.push_back(attr);
            node->nums.push_back(num);
            // The layout's places are noted before anything moves; showSkill works from them at
            // every refresh.
            node->attrPlaces.push_back(attr->getPosition());
            node->numPlaces.push_back(num->getPosition());
        }
        node->coinIcon = find("coinIcon%d", n);
        node->cost = find("CoinNum%d", n);
        node->button = dynamic_cast<cocos2d::extension::ControlButton*>(find("btn%d", n));
        node->mark1 = find("a%d_1", n);
        node->mark2 = find("a%d_2", n);
        makeButtonGray(node->button);
        m_skills.emplace_back();
        m_skills.back().adopt(node);
    }
    setListener();
    const GangInfo* gang = currentGang();
    // Without a guild the building shows level 0.
    setText("Lv", levelText(gang != nullptr ? static_cast<int>(gang->SchoolLevel) : 0));
    showBuildingButtonByOffice();
    return true;
}

void GangSchoolDetailLayer::setListener() {
    m_events.bindModal(m_view, this, &GangSchoolDetailLayer::onTouchBegin, &GangSchoolDetailLayer::onTouchEnd,
                       {{"onShengjiClick", &GangSchoolDetailLayer::onUpdateSkillClicked},
                        {"onUpCons", &GangSchoolDetailLayer::onUpConsClicked},
                        {"onReturnClick", &GangSchoolDetailLayer::onCloseHandler}});
    ServerTool::getInstance()->listenMsg(kAnswerSkills, m_skillsAns);
    // Answer 706 has two handlers: onUpdateAns settles the training, and onUpdateConsAns rewrites
    // the building's level. Each needs its own removal in releaseListener.
    ServerTool::getInstance()->listenMsg(kAnswerUpgrade, m_upgradeAns);
    ServerTool::getInstance()->listenMsg(kAnswerUpgrade, m_consAns);
}

void GangSchoolDetailLayer::releaseListener() {
    ServerTool::getInstance()->removeMsg(kAnswerSkills, m_skillsAns);
    ServerTool::getInstance()->removeMsg(kAnswerUpgrade, m_upgradeAns);
    ServerTool::getInstance()->removeMsg(kAnswerUpgrade, m_consAns);
}

void GangSchoolDetailLayer::onEnter() {
    GangPopupLayer::onEnter();
    // The request waits for the scene because the hall id arrives through setConfig after init;
    // sent from init it would carry 0.
    sendDataReq();
}

void GangSchoolDetailLayer::setConfig(int hallId) {
    // The id is kept even when the table has no such hall, so later requests and lookups still use
    // it.
    m_hallId = hallId;
    const tagGangSchoolSet* hall = GameConfigData::getInstance()->m_GangSchoolSet.getDataById(hallId);
    if (hall == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "GangSchoolSet: no hall %d", hallId);
        return;
    }
    setFrameIfAny(named("licon"), fieldText(hall->icon, sizeof hall->icon));
    const auto& titles = GangManager::getInstance()->getConfig()->schoolIconMap;
    auto it = titles.find(hallId);
    // A hall missing from the title map keeps the layout's own title, and the gap is logged.
    if (it != titles.end()) setFrameIfAny(named("title"), it->second);
    else GameDebugger::sendLog(kTag, 0xff0000, "hall %d has no title", hallId);
}

void GangSchoolDetailLayer::setExp(int level) {
    const tagGangSchoolSet* hall = GameConfigData::getInstance()->m_GangSchoolSet.getDataById(m_hallId);
    // A hall without a row counts against 10. A row with a limit of 0 still gets its text, but the
    // return below keeps it from the division. With level 12 of 30 the bar is scaled to 0.4.
    const int limit = hall != nullptr ? hall->expLimit : kDefaultLimit;
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d/%d", level, limit);
    setText("exp1", text);
    if (limit == 0) {
        GameDebugger::sendLog(kTag, 0xff0000, "hall %d has a level limit of 0", m_hallId);
        return;
    }
    if (cocos2d::Node* bar = named("exp_green1")) bar->setScaleX(static_cast<float>(level) / static_cast<float>(limit));
}

void GangSchoolDetailLayer::sendDataReq() {
    GuildBoxingSkillListRequest request;
    request.set_id(static_cast<uint32_t>(m_hallId));
    ServerTool::getInstance()->send(kRequestSkills, request);
}

bool GangSchoolDetailLayer::sendUpdateReq(int skillId) {
    GuildBoxingSkillUpgradeRequest request;
    request.set_boxingid(static_cast<uint32_t>(m_hallId));
    request.set_skillid(static_cast<uint32_t>(skillId));
    return m_trainOut.send(kRequestUpgrade, request);
}

void GangSchoolDetailLayer::onDataAns(TEvent* event) {
    const auto* answer = event ? static_cast<const GuildBoxingSkillListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    std::map<int, int> levels;
    // The map sorts by skill id, so a skill's row on screen does not depend on the order in the
    // answer. A repeated id keeps its last level.
    for (const auto& [id, level] : boxingSkillLevels(*answer)) levels[static_cast<int>(id)] = static_cast<int>(level);
    setSkillLevel(levels);
}

void GangSchoolDetailLayer::setSkillLevel(const std::map<int, int>& levels) {
    int total = 0;
    size_t n = 0;
    for (const auto& [skillId, level] : levels) {
        // Stops when the layout's rows run out. Levels 3, 5 and 2 in three rows give a progress of
        // 10.
        if (n >= m_skills.size()) break;
        showSkill(*m_skills[n++], skillId, level);
        total += level;
    }
    setExp(total);
}

void GangSchoolDetailLayer::showSkill(SkillNode& node, int skillId, int level) {
    const tagGangSkillSet* cur = skillRow(skillId, m_hallId, level);
    cocos2d::Node* parts[] = {node.icon, node.name, node.level, node.nextLevel, node.coinIcon, node.cost, node.button, node.mark1, node.mark2};
    // Without a row for the present level there is nothing to show or to train, so the whole line
    // is hidden, attribute labels included.
    if (cur == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "GangSkillSet: no skill %d of hall %d at level %d", skillId, m_hallId, level);
        for (cocos2d::Node* part : parts) setShown(part, false);
        for (size_t k = 0; k < node.attrs.size(); ++k) {
            setShown(node.attrs[k], false);
            setShown(node.nums[k], false);
        }
        return;
    }
    // An earlier answer may have hidden these. The remaining parts depend on whether the skill can
    // still be trained and are switched in the two branches below.
    for (cocos2d::Node* part : {node.icon, node.name, node.level, static_cast<cocos2d::Node*>(node.button)}) setShown(part, true);
    const tagGangSkillSet* next = skillRow(skillId, m_hallId, level + 1);
    const auto& maxLevels = GangManager::getInstance()->getConfig()->skillMaxLvMap;
    auto maxIt = maxLevels.find(skillId);
    // A skill missing from the map gets 0, so from level 0 up it is shown as finished and its
    // button is disabled.
    const int highest = maxIt != maxLevels.end() ? maxIt->second : 0;

    // The layer's own setText takes a node name; the kit's takes the node.
    fightNS::setText(node.name, fieldText(cur->name, sizeof cur->name));
    const std::string icon = fieldText(cur->icon, sizeof cur->icon);
    // An unknown frame name leaves the previous icon in place.
    if (IconManager::getInstance()->getSpriteFrameByName(icon.c_str()) != nullptr) setFrameIfAny(node.icon, icon);
    else GameDebugger::sendLog(kTag, 0xff0000, "no sprite frame %s", icon.c_str());
    for (size_t k = 0; k < node.attrs.size(); ++k) {
        node.attrs[k]->setVisible(false);
        node.nums[k]->setVisible(false);
        // Every pair goes back to 30 below its layout place, and placeAttribute then lifts it by
        // 15 per attribute. One attribute ends 15 below the layout place, two end exactly on it
        // and three end 15 above.
        node.attrs[k]->setPosition(node.attrPlaces[k].x, node.attrPlaces[k].y - kAttrDrop);
        node.nums[k]->setPosition(node.numPlaces[k].x, node.numPlaces[k].y - kAttrDrop);
    }
    const int curCount = gangSkillAttrCount(*cur);
    // A level without the next row cannot be trained, whatever the highest level says.
    if (level < highest && next != nullptr) {
        for (cocos2d::Node* part : {node.mark1, node.mark2, node.nextLevel, node.coinIcon, node.cost}) setShown(part, true);
        // The level moves left to make room for the next level beside it; the finished branch uses
        // kHighestX instead. Both set it, since a row can pass from one state to the other.
        if (node.level != nullptr) node.level->setPositionX(kLevelX);
        fightNS::setText(node.level, levelText(level));
        fightNS::setText(node.nextLevel, levelText(level + 1));
        const int nextCount = gangSkillAttrCount(*next);
        if (node.attrs.size() >= 2)
            for (size_t k = 0; static_cast<int>(k) < nextCount && 2 * k + 1 < node.attrs.size(); ++k) {
                // Pairs alternate between now and next: attribute 0 uses pairs 0 and 1, attribute
                // 1 uses pairs 2 and 3. Four pairs therefore hold two attributes, and the loop
                // stops when a full couple no longer fits.
                placeAttribute(node.attrs[2 * k], node.nums[2 * k], cur->attrs[k], kAttrRise * static_cast<float>(curCount));
                placeAttribute(node.attrs[2 * k + 1], node.nums[2 * k + 1], next->attrs[k], kAttrRise * static_cast<float>(nextCount));
            }
        char text[32] = {};
        std::snprintf(text, sizeof text, "x%d", cur->upgradeCost);
        fightNS::setText(node.cost, text);
        // The casts turn a negative id or level into a huge number, so it fails the test as well.
        // Without the test a level too large would spill into the id's bits and the click would
        // name another skill.
        const bool tagged = static_cast<uint32_t>(skillId) <= kMaxTaggedSkill && static_cast<uint32_t>(level) <= kLevelMask;
        if (node.button != nullptr) {
            node.button->setEnabled(tagged);
            // Skill 12 at level 3 becomes 12 * 16777216 + 3 = 201326595.
            node.button->setTag(static_cast<int>(skillTag(static_cast<uint32_t>(skillId), static_cast<uint32_t>(level))));
        }
        if (!tagged) GameDebugger::sendLog(kTag, 0xff0000, "skill %d at level %d cannot be named by its button", skillId, level);
        return;
    }
    // From here the skill is finished: no next level and no cost are shown, and the button is
    // disabled.
    for (cocos2d::Node* part : {node.mark1, node.mark2, node.nextLevel, node.coinIcon, node.cost}) setShown(part, false);
    if (node.button != nullptr) node.button->setEnabled(false);
    if (node.level != nullptr) node.level->setPositionX(kHighestX);
    char text[96] = {};
    std::snprintf(text, sizeof text, "Lv.%d(%s)", level, tableText(kTextHighest).c_str());
    fightNS::setText(node.level, text);
    if (!node.attrs.empty())
        for (size_t k = 0; static_cast<int>(k) < curCount && 2 * k < node.attrs.size(); ++k) {
            // The name is moved first because placeAttribute puts the number at the name's right
            // edge. The odd pairs stay hidden, as there is no next level to compare with.
            node.attrs[2 * k]->setPositionX(kHighestX);
            placeAttribute(node.attrs[2 * k], node.nums[2 * k], cur->attrs[k], kAttrRise * static_cast<float>(curCount));
        }
}

void GangSchoolDetailLayer::onUpdateSkillClicked(TEvent* event) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* button = event ? dynamic_cast<cocos2d::Node*>(static_cast<cocos2d::Ref*>(event->data)) : nullptr;
    const GangInfo* gang = currentGang();
    if (button == nullptr || gang == nullptr) return;
    // Taken as unsigned before the shift: an id of 128 or more sets the top bit, and a signed
    // shift could bring it down as a negative id.
    const auto tag = static_cast<uint32_t>(button->getTag());
    const int skillId = static_cast<int>(tag >> kLevelBits);
    const int level = static_cast<int>(tag & kLevelMask);
    const tagGangSkillSet* row = skillRow(skillId, m_hallId, level);
    // The tag carries the level that was on screen, so the cost is looked up for the level the
    // player saw.
    if (row == nullptr) return;
    const int cost = row->upgradeCost;  // a copy: the packed row's field is not aligned for a reference
    // A contribution equal to the cost is enough: with a cost of 500, 500 goes through and 499
    // brings the tip.
    if (static_cast<int32_t>(gang->PersonalContribute) < cost) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextContribution);
        return;
    }
    // The cost is stored after a successful send, so a click while a training is out cannot
    // replace the amount its answer will deduct.
    if (sendUpdateReq(skillId)) m_trainCost = cost;
}

void GangSchoolDetailLayer::onUpdateAns(TEvent* event) {
    const auto* answer = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // With nothing out, m_trainCost belongs to a training already settled, and going on would
    // deduct it a second time.
    if (!m_trainOut.locked()) {
        GameDebugger::sendLog(kTag, 0xff0000, "706: no training out, answer dropped");
        return;
    }
    // Released before the result is looked at, so a refused training does not block the next one.
    m_trainOut.release();
    const int spent = m_trainCost;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (GangInfo* gang = currentGang()) {
        const uint32_t cost = spent > 0 ? static_cast<uint32_t>(spent) : 0;
        // Stops at 0, because an unsigned difference would wrap: 100 less a cost of 150 gives 0,
        // not a number in the billions.
        gang->PersonalContribute = gang->PersonalContribute > cost ? gang->PersonalContribute - cost : 0;
    }
    // Sent after the deduction, so that listeners reading the guild's data find the new
    // contribution.
    TMessage::getInstance()->sendMsg(kMsgRefresh);
    setContributionLabels(label("goldNum"), nullptr);
    // The new level is not worked out here; the fresh skill list brings it, along with new button
    // tags and the new progress.
    sendDataReq();
}

void GangSchoolDetailLayer::onUpdateConsAns(TEvent*) {
    // The label keeps the building's level: the guild's level belongs to the guild hall.
    if (const GangInfo* gang = currentGang()) setText("Lv", levelText(static_cast<int>(gang->SchoolLevel)));
}

void GangSchoolDetailLayer::onUpConsClicked(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    // The building list becomes a child of this layer, so it goes when this layer is removed.
    if (GangUpdateLayer* buildings = GangUpdateLayer::create()) addChild(buildings);
}

void GangSchoolDetailLayer::onTouchBegin(TEvent* event) {
    // The layer closes as soon as the press lands on the node; the end of the touch does nothing.
    if (touchInBox(named("close"), touchOfEvent(event))) onCloseHandler();
}

}  // namespace fightNS
