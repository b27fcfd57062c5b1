/*
 * Runs the screen on which the player pages through point maps, reads a point's attributes and
 * costs, and pays dragon soul and gold to light it. Showing the screen sends kMsgShow, and the
 * controller answers by requesting the list of lit points. updatePoint records the pending and
 * selected point and whether it can be lit; onLightClick checks these, plays the light and ends in
 * onLightDragon, which sends the request. lightEnded undoes that temporary state when no answer
 * comes. The mediator owns the controller, and the two share the selection and the animation flag,
 * while map progress is kept in the model.
 */
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CommonRequest.pb.h"
#include "DragonOpenRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/tables/FashionWingRecords.h"
#include "inc/tables/TableRecord.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"
#include "modules/tower/ui/shop/DragonSoulRechargeMediator.h"
#include "modules/tower/ui/skill/SkillNode.h"

namespace fightNS {
namespace {

constexpr int kArrowSound = 6, kCloseSound = 7, kLightSound = 13;
constexpr int kHelpTopic = 1;
constexpr int kGoldShortText = 18, kLevelShortText = 27, kSoulShortText = 64, kNotAvailableText = 123,
              kNothingSelectedText = 154;
constexpr unsigned kSoulPromptScreen = 172, kSoulExchangeScreen = 171;
constexpr int kLightRequest = 179, kListRequest = 177;
// The kind value of a main point. Only main points stay selected across a map change, and lighting
// one turns following of progress and the map animation on.
constexpr int kMainPoint = 1;
constexpr int kFormulaRow = 7;
// Size of the array handed to the capacity calculation. It is indexed by attribute type, so each
// type in LEFT_PROPER_DESC_TYPES has to be below 66.
constexpr int kAttrSlots = 66;
// With all nine frames found, the light plays for 9 x 0.05 = 0.45 seconds before the request is
// sent.
constexpr float kLightFrameSeconds = 0.05f;
const cocos2d::Color3B kShort(255, 0, 0), kLevelEnough(0, 255, 24), kCostEnough(252, 202, 3);
const cocos2d::Color3B kBonusOff(158, 48, 0), kBonusName(84, 55, 32);

GameConfigData* tables() { return GameConfigData::getInstance(); }

std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into a 128 byte buffer, so a longer result is cut to 127 characters. The format
// attribute on the declaration lets the compiler check the arguments against the format.
std::string printed(const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

// The result may be null for a type without a row; callers test it before using the name, prefix
// or suffix.
const tagTipAttribute* tipOf(int type) { return tables()->m_TipAttribute.getDataById(type); }

void setColour(cocos2d::Node* node, const cocos2d::Color3B& colour) {
    if (node != nullptr) node->setColor(colour);
}

// Null when the node is missing or is not a label, so a layout lacking a label leaves a null
// member instead of a wrongly typed pointer.
cocos2d::Label* asLabel(cocos2d::Node* node) { return dynamic_cast<cocos2d::Label*>(node); }

}  // namespace

// ---------------------------------------------------------------- display rules

namespace dragonshow {

const tagDragonSet* point(int id) { return tables()->m_DragonSet.getDataById(id); }

// Turns a stored attribute value into the percentage to show. Most types are hundredths: 1250
// gives 12.5. Type 10 and types 21 to 25 are divided by a constant from the formula row instead:
// with a divisor of 2000, a value of 250 gives 12.5. On false, out is left untouched and the
// callers print the raw number.
bool percentOf(int type, int value, float& out) {
    const float v = static_cast<float>(value);
    if (type != 10 && (type < 21 || type > 25)) {
        out = v / 100.0f;
        return true;
    }
    const tagFormulaConstantSet* row = tables()->m_FormulaConstant.getDataById(kFormulaRow);
    // Type 10 reads column 4 and types 21 to 25 read columns 5 to 9, for example 23 - 16 = 7. A
    // missing row yields 0, which the next check rejects before the division.
    const float divisor = row != nullptr ? row->floatValue(type == 10 ? 4 : type - 16) : 0.0f;
    if (divisor == 0.0f || !std::isfinite(divisor)) return false;
    out = v / divisor * 100.0f;
    return true;
}

// Looked up afresh at each use and not stored, as the map screen can go separately from this one.
// Callers must handle null.
DragonPointMapMediator* pointMap() {
    return dynamic_cast<DragonPointMapMediator*>(town()->getMediator(DragonPointMapMediator::kScreen, false));
}

DragonDesignUIMediator* screen() {
    return dynamic_cast<DragonDesignUIMediator*>(town()->getMediator(DragonDesignUIMediator::kScreen, false));
}

}  // namespace dragonshow

// ---------------------------------------------------------------- controller

DragonDesignUIControler::~DragonDesignUIControler() {
    // Each handle is bound to this object, so it has to leave the message bus before the object is
    // gone.
    for (auto& [id, handle] : m_bus) TMessage::getInstance()->removeMsg(id, handle);
}

void DragonDesignUIControler::initModle() { m_modle = new DragonDesignUIModle(); }

DragonDesignUIMediator* DragonDesignUIControler::getMediator() const {
    return static_cast<DragonDesignUIMediator*>(m_mediator);
}

// The model may be null, and a null pointer passes through the cast unchanged; the arrow and light
// handlers test for it.
DragonDesignUIModle* DragonDesignUIControler::getModle() const { return static_cast<DragonDesignUIModle*>(m_modle); }

void DragonDesignUIControler::inited() {
    DragonDesignUIMediator* s = getMediator();
    GUILayer* view = s->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    // Runs when a light request ends without an answer. The tip is shown for the Failed fate only,
    // but lightEnded runs for each fate, or the arrows and the light button would stay blocked.
    m_lightOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        if (report.fate == HeldRequests::Fate::Failed)
            CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        lightEnded();
    });
    m_events.on(view, "onLightClick", this, &DragonDesignUIControler::onLightClick);
    m_events.on(view, "onLeftClick", this, &DragonDesignUIControler::onLeftClick);
    m_events.on(view, "onRightClick", this, &DragonDesignUIControler::onRightClick);
    m_events.on(view, "onQuesClick", this, &DragonDesignUIControler::onHelpClick);
    m_events.on(view, "onReturnClick", this, &DragonDesignUIControler::onCloseButtonClick);
    m_events.on(view, "onPlus01Click", this, &DragonDesignUIControler::onPlus01Click);
    m_events.on(view, "onPlus02Click", this, &DragonDesignUIControler::onPlus02Click);
    m_events.on(view, kGUITouchBegan, this, &DragonDesignUIControler::onTouchDown);
    const std::pair<int, void (DragonDesignUIControler::*)(TEvent*)> bus[] = {
        {kMsgShow, &DragonDesignUIControler::onShow},
        {kMsgGuideStop, &DragonDesignUIControler::onStopCurNewbie},
        {kMsgPurse, &DragonDesignUIControler::resetPlayerInfo}};
    // Room for all handles is reserved first, so the vector does not reallocate and move a handle
    // that is already registered while the next one is added.
    m_bus.reserve(sizeof(bus) / sizeof(bus[0]));
    for (const auto& [id, handler] : bus) {
        m_bus.emplace_back(id, TEventHandle<DragonDesignUIControler>(this, handler));
        TMessage::getInstance()->listenMsg(id, m_bus.back().second);
    }
    m_followProgress = true;
    s->setAnimaitionFinish(true);
    m_frameCache = cocos2d::SpriteFrameCache::getInstance();
    // The effect frames must be in the cache before configAnimation looks them up by name.
    m_frameCache->addSpriteFramesWithFile("ui/allplist/DragonEffect.plist");
}

// Starts from a clean state: the view follows the player's progress again, no map animation is
// due, and the light button is released before the list is requested.
void DragonDesignUIControler::onShow(TEvent*) {
    m_followProgress = true;
    m_playMapAnimation = false;
    getMediator()->setAnimaitionFinish(true);
    CommonRequest request;
    ServerTool::getInstance()->send(kListRequest, request);
}

void DragonDesignUIControler::onStopCurNewbie(TEvent*) { getMediator()->guides().forget(); }

void DragonDesignUIControler::resetPlayerInfo(TEvent*) { getMediator()->refreshDragonNum(); }

void DragonDesignUIControler::onTouchDown(TEvent* event) {
    TMessage::getInstance()->sendMsg(kMsgTouch, event != nullptr ? event->data : nullptr);
}

// A button that is missing or is not a Control fails the cast and is skipped.
void DragonDesignUIControler::enableArrows(bool enabled) {
    DragonDesignUIMediator* s = getMediator();
    for (cocos2d::Node* arrow : {s->m_leftButton, s->m_rightButton})
        if (auto* button = dynamic_cast<cocos2d::extension::Control*>(arrow)) button->setEnabled(enabled);
}

// Checks the light locally before anything is sent, and the first failed check decides the
// message. Level, soul and gold come before the previous point, so a player short of all of them
// is told about the level. Equality is enough: 500 gold pays a cost of 500.
void DragonDesignUIControler::onLightClick(TEvent*) {
    DragonDesignUIMediator* s = getMediator();
    GameMusicTool::playEventByEnum(kLightSound);
    s->guides().closeOneAndSendMsg();
    const tagDragonSet* row = dragonshow::point(s->m_selectedPoint);
    const PlayerMyself* self = me();
    const DragonDesignUIModle* model = getModle();
    if (!s->m_lightable) return showWarningDialog(kNotAvailableText);
    if (s->m_selectedPoint < 0) return showWarningDialog(kNothingSelectedText);
    // A selected id without its row has nothing to check against and cannot be lit either.
    if (row == nullptr) return showWarningDialog(kNotAvailableText);
    if (static_cast<int64_t>(self->getLevel()) < row->level) return showWarningDialog(kLevelShortText);
    if (static_cast<int64_t>(self->getDragonSoul()) < row->soulCost) return showWarningDialog(kSoulShortText);
    if (static_cast<int64_t>(self->getGold()) < row->gold) return showWarningDialog(kGoldShortText);
    // A prevId of 0 marks a point without a predecessor. For others the predecessor must be among
    // the lit points, and without a model nothing counts as lit.
    if (row->prevId != 0 && (model == nullptr || model->m_litPoints.count(row->prevId) == 0))
        return showWarningDialog(kNotAvailableText);
    // Blocks a second click while a light is still playing or waiting for its answer; the click is
    // dropped without a message.
    if (!s->m_animationFinished) return;
    if (row->kind == kMainPoint) {
        m_followProgress = true;
        m_playMapAnimation = true;
    }
    // The arrows go off before configAnimation, because without a highlight that call sends at
    // once, and a refused send turns them on again before it returns. Disabling them afterwards
    // would leave them off.
    enableArrows(false);
    DragonPointMapMediator* map = dragonshow::pointMap();
    configAnimation(map != nullptr ? map->highlight() : nullptr);
}

// Plays the light on the highlight sprite and sends the request when it ends. Without a highlight
// the request goes out directly, so lighting a point does not depend on the effect.
void DragonDesignUIControler::configAnimation(cocos2d::Sprite* highlight) {
    getMediator()->setAnimaitionFinish(false);
    if (highlight == nullptr) {
        onLightDragon();
        return;
    }
    highlight->removeAllChildren();
    std::vector<cocos2d::SpriteFrame*> frames;
    // The names run from longwen_02_01.png to longwen_02_09.png. A frame absent from the cache is
    // left out, which only shortens the animation.
    for (int i = 1; i <= 9; ++i)
        if (cocos2d::SpriteFrame* f = m_frameCache->getSpriteFrameByName(printed("longwen_02_0%d.png", i))) frames.push_back(f);
    auto* light = cocos2d::Sprite::create();
    light->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size& size = highlight->getContentSize();
    light->setPosition(size.width / 2, size.height / 2);
    highlight->addChild(light);
    // The screen may be closed before the light ends: the request then stays unsent.
    std::weak_ptr<const void> alive = m_mediator->lifetime();
    // The callback holds a raw this, and the mediator deletes its controller, so the mediator's
    // lifetime token tells whether this may still be used.
    auto* done = cocos2d::CallFunc::create([this, alive] {
        if (!alive.expired()) onLightDragon();
    });
    // With no frames there is nothing to animate, yet the callback still has to run or the request
    // would not be sent. It runs as an action of its own.
    if (frames.empty()) {
        light->runAction(done);
        return;
    }
    light->setSpriteFrame(frames.front());
    light->runAction(cocos2d::Sequence::create(
        cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, kLightFrameSeconds)), done, nullptr));
}

// Puts the screen back as it was before the light. onLightDragon clears the selection for a side
// point, so the id is taken from m_pendingPoint: with side point 25 pending, the selection goes
// from -1 back to 25 and the player can try again.
void DragonDesignUIControler::lightEnded() {
    DragonDesignUIMediator* s = getMediator();
    s->m_selectedPoint = s->m_pendingPoint;
    if (DragonPointMapMediator* map = dragonshow::pointMap())
        if (map->highlight() != nullptr) setFrameIfAny(map->highlight(), "DragonLight.png");
    enableArrows(true);
    s->setAnimaitionFinish(true);
    s->refreshDragonNum();
}

// Sends the selected id, then marks the spot as lit without waiting for the answer. The id must be
// read before the selection is cleared at the end.
void DragonDesignUIControler::onLightDragon() {
    DragonDesignUIMediator* s = getMediator();
    DragonOpenRequest request;
    request.set_id(static_cast<uint32_t>(s->m_selectedPoint));
    // A refused light has already given the point, the arrows and the button back.
    if (!m_lightOut.send(kLightRequest, request)) return;
    // Loaded ahead of the frame changes below, which pick their frames by name.
    m_frameCache->addSpriteFramesWithFile("ui/allplist/Dragon.plist");
    DragonPointMapMediator* map = dragonshow::pointMap();
    cocos2d::Sprite* highlight = map != nullptr ? map->highlight() : nullptr;
    if (highlight != nullptr) {
        setFrameIfAny(highlight, "YellowSpot.png");
        highlight->removeAllChildren();  // the action manager holds the sprite running this call
    }
    const tagDragonSet* row = dragonshow::point(s->m_selectedPoint);
    if (row == nullptr) {
        if (highlight != nullptr) setFrameIfAny(highlight, "DragonLight.png");
    } else if (row->kind != kMainPoint) {
        // A side point is deselected once its request is out, while a main point stays selected so
        // that updatePointMap can hand it to the map.
        s->m_selectedPoint = -1;
    }
}

// Maps a text id to the way it is shown: lack of gold or soul opens its recharge prompt, and the
// other three play a short tip. An id not listed here shows nothing, so a new warning needs its
// own case.
void DragonDesignUIControler::showWarningDialog(int textId) {
    cocos2d::Node* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    switch (textId) {
        case kGoldShortText: {
            auto* prompt = dynamic_cast<GoldRechargeMediator*>(town()->getMediator(GoldRechargeMediator::kTownScreen, true));
            if (prompt == nullptr) return;
            targetIfNone(prompt, target);
            // setContent is given a writable pointer into this local copy, so the string has to
            // outlive the call.
            std::string text = tableText(kGoldShortText);
            prompt->setContent(text.data(), target);
            return;
        }
        case kSoulShortText: {
            auto* prompt = dynamic_cast<DragonSoulRechargeMediator*>(town()->getMediator(kSoulPromptScreen, true));
            if (prompt == nullptr) return;
            targetIfNone(prompt, target);
            std::string text = tableText(kSoulShortText);
            prompt->setContent(text.data(), target);
            return;
        }
        case kLevelShortText:
        case kNotAvailableText:
        case kNothingSelectedText: CommonTipsManage::getInstance()->playAnimTipsText(textId); return;
        default: return;
    }
}

// Requires a model and an index inside m_mapIds; it checks neither, and both arrow handlers do so
// first. The current map is stored before the redraw, and the bonus colours are left to the
// caller, who knows the progress.
void DragonDesignUIControler::moveTo(int index) {
    DragonDesignUIModle* model = getModle();
    DragonDesignUIMediator* s = getMediator();
    model->m_currentMap = index;
    const int mapId = model->m_mapIds[index];
    const tagDragonDesignMapSet* map = tables()->m_DragonDesignMapSet.getDataById(mapId);
    setLabelText(s->m_mapNameLabel, map != nullptr ? map->name : "");
    s->updatePointMap(index, mapId);
    refreshUpgratePower(mapId);
}

void DragonDesignUIControler::onLeftClick(TEvent*) {
    GameMusicTool::playEventByEnum(kArrowSound);
    DragonDesignUIModle* model = getModle();
    // Map 0 is the first, so there is nothing to the left of it.
    if (model == nullptr || model->m_currentMap < 1) return;
    moveTo(model->m_currentMap - 1);
    // Paging back stops the view from following progress; paging right onto the map in progress
    // starts it again.
    m_followProgress = false;
    // m_completedMaps is also the index of the map in progress. With 3 completed, maps 0 to 2 show
    // their bonus as active and map 3 as inactive.
    if (model->m_currentMap < model->m_completedMaps) changeToPropEnable();
    else changeToPropDisable();
}

void DragonDesignUIControler::onRightClick(TEvent*) {
    GameMusicTool::playEventByEnum(kArrowSound);
    DragonDesignUIModle* model = getModle();
    // Stops at the last map: with 12 maps, index 11 is the end.
    if (model == nullptr || model->m_currentMap >= model->m_mapCount - 1) return;
    moveTo(model->m_currentMap + 1);
    if (model->m_currentMap == model->m_completedMaps) m_followProgress = true;
    // The all-complete flag covers the case in which the index comparison alone would show the map
    // as inactive.
    if (model->m_currentMap < model->m_completedMaps || model->m_allComplete) changeToPropEnable();
    else changeToPropDisable();
}

// Fills the bonus rows of one map. All rows are hidden first, so a map with fewer bonuses shows no
// leftovers from the previous one, and an unknown map shows none.
void DragonDesignUIControler::refreshUpgratePower(int mapId) {
    DragonDesignUIMediator* s = getMediator();
    for (int c = 0; c < DragonDesignUIMediator::kBonusRows; ++c) {
        setShown(s->m_bonusNameLabels[static_cast<size_t>(c)], false);
        setShown(s->m_bonusValueLabels[static_cast<size_t>(c)], false);
    }
    const tagDragonDesignMapSet* map = tables()->m_DragonDesignMapSet.getDataById(mapId);
    if (map == nullptr) return;
    // Entries beyond the number of label rows are not shown; the cap keeps the index inside the
    // label arrays.
    const int shown = std::min(map->attrCount, DragonDesignUIMediator::kBonusRows);
    for (int c = 0; c < shown; ++c) {
        const tagAttrEntry& pair = map->attrs[c];
        const tagTipAttribute* tip = tipOf(pair.type);
        cocos2d::Label* name = s->m_bonusNameLabels[static_cast<size_t>(c)];
        cocos2d::Label* value = s->m_bonusValueLabels[static_cast<size_t>(c)];
        setLabelText(name, tip != nullptr ? tip->name : "");
        setShown(name, true);
        // An attribute with a suffix is stored in hundredths and shown as a whole number: 550 with
        // a % suffix reads 5%, the remainder being dropped. Without a suffix the value is printed
        // as stored.
        if (tip != nullptr && tip->suffix[0] != '\0') setLabelText(value, printed("%d%s", pair.value / 100, tip->suffix));
        else setLabelText(value, printed("%d", pair.value));
        setShown(value, true);
    }
    setLabelText(s->m_mapNameLabel, map->name);
}

void DragonDesignUIControler::setBonusColours(const cocos2d::Color3B& names, const cocos2d::Color3B& values) {
    DragonDesignUIMediator* s = getMediator();
    setColour(s->m_mapNameLabel, names);
    for (cocos2d::Label* l : s->m_bonusNameLabels) setColour(l, names);
    for (cocos2d::Label* l : s->m_bonusValueLabels) setColour(l, values);
}

// Only the names change colour between the active and inactive state; the values keep kBonusOff in
// both, and the mark tells the rest.
void DragonDesignUIControler::changeToPropEnable() {
    setBonusColours(kBonusName, kBonusOff);
    setShown(getMediator()->m_inactiveMark, false);
}

void DragonDesignUIControler::changeToPropDisable() {
    setBonusColours(kBonusOff, kBonusOff);
    setShown(getMediator()->m_inactiveMark, true);
}

void DragonDesignUIControler::onHelpClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void DragonDesignUIControler::onCloseButtonClick(TEvent*) {
    // The sound and the guide step come first because they need nothing after the release; the
    // guide is reached through the mediator, which the release takes away.
    GameMusicTool::playEventByEnum(kCloseSound);
    getMediator()->guides().closeOneAndSendMsg();
    // Releasing 37 deletes this controller: nothing of it is touched afterwards.
    town()->releaseMediator(DragonDesignUIMediator::kScreen);
    town()->releaseMediator(DragonPointMapMediator::kScreen);
}

void DragonDesignUIControler::onPlus01Click(TEvent*) {
    // The exchange screen is fetched and given a target before the message goes out, so that it is
    // there to receive it.
    targetIfNone(town()->getMediator(kSoulExchangeScreen, true), static_cast<cocos2d::Node*>(m_mediator->getTarget()));
    TMessage::getInstance()->sendMsg(kMsgSoulExchange);
}

void DragonDesignUIControler::onPlus02Click(TEvent*) {
    openGoldExchange(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

// ---------------------------------------------------------------- mediator

DragonDesignUIMediator::DragonDesignUIMediator() : LayoutMediator(Leave::Purge) {}

DragonDesignUIMediator::~DragonDesignUIMediator() {
    delete m_controller;  // its listeners come off the view and the bus first
    m_controller = nullptr;
}

void DragonDesignUIMediator::initContorler() { m_controller = new DragonDesignUIControler(); }

DragonDesignUIModle* DragonDesignUIMediator::getModel() const { return static_cast<DragonDesignUIModle*>(getModle()); }

// Loads the layout and then looks up its nodes by name, an order that matters because the lookups
// search the loaded view. A name the layout lacks leaves a null member. The selection starts at
// -1, meaning no point.
void DragonDesignUIMediator::inited() {
    m_guides.forget();
    loadLayout("ui/Dragon/DragonInterface.ccbi", "DragonUI");
    auto label = [this](const std::string& name) { return asLabel(node(name.c_str())); };
    m_mapNode = node("mapNode");
    m_closeButton = node("close");
    m_mapNameLabel = label("mapName");
    m_mapTitleLabel = label("m_infoSprite");
    m_leftButton = node("btnLeft");
    m_rightButton = node("btnRight");
    for (int i = 0; i < kTotals; ++i) {
        m_totalNameLabels[static_cast<size_t>(i)] = label(printed("txtPpt%d", i));
        m_totalValueLabels[static_cast<size_t>(i)] = label(printed("txtValue%d", i));
    }
    for (int i = 0; i < kPointRows; ++i) {
        m_pointAttrNameLabels[static_cast<size_t>(i)] = label(printed("txt3ppt%d", i));
        m_pointAttrValueLabels[static_cast<size_t>(i)] = label(printed("txt3value%d", i));
    }
    m_pointNameLabel = label("txtPointName");
    m_soulCostLabel = label("txtGoldCoin");
    m_dragonSoulLabel = label("dragonNum");
    m_goldLabel = label("goldNum");
    m_levelCaption = node("text_lv");
    m_levelLabel = label("playerLevel");
    m_lightButtonBg = node("btnBg");
    m_lightButtonText = node("btnTxt");
    m_capacityLabel = label("txtScore");
    m_soulCostCaption = node("costLabel");
    m_soulCostIcon = node("costPic");
    m_goldCostCaption = node("goldLabel");
    m_goldCostIcon = node("goldPic");
    m_goldCostLabel = label("txtGoldCoin1");
    for (int i = 0; i < kBonusRows; ++i) {
        m_bonusNameLabels[static_cast<size_t>(i)] = label(printed("txt2ppt%d", i));
        m_bonusValueLabels[static_cast<size_t>(i)] = label(printed("txt2value%d", i));
    }
    m_inactiveMark = node("label13");
    m_effectNode = node("propNode");
    setShown(m_inactiveMark, false);
    m_selectedPoint = -1;
    m_pendingPoint = -1;
    m_lightable = true;
    m_animationFinished = true;
}

void DragonDesignUIMediator::setVisible(bool visible) {
    setScreenShown(m_view, visible);
    if (visible) {
        // Its listener asks for the lit points; nothing it does releases the screen.
        TMessage::getInstance()->sendMsg(DragonDesignUIControler::kMsgShow);
    }
    // Cleared on hiding as well as on showing, so a point chosen earlier cannot be lit after the
    // screen returns.
    m_selectedPoint = -1;
    // The bonus starts out as inactive, mark and colours alike, until changeToPropEnable finds the
    // map completed.
    setShown(m_inactiveMark, visible);
    setColour(m_mapNameLabel, kBonusOff);
    for (cocos2d::Label* l : m_bonusNameLabels) setColour(l, kBonusOff);
    for (cocos2d::Label* l : m_bonusValueLabels) setColour(l, kBonusOff);
}

// Puts the point map for the given index into the map node and sets the arrows and title to match.
// The index counts from 0, while mapId is the row id of the map.
void DragonDesignUIMediator::updatePointMap(int mapIndex, int mapId) {
    int selected = m_selectedPoint;
    // A side point belongs to the map being left, so it is not handed on; a main point is.
    if (const tagDragonSet* row = dragonshow::point(selected); row != nullptr && row->kind != kMainPoint) selected = -1;
    if (m_mapNode != nullptr) m_mapNode->removeAllChildren();
    auto* map = dynamic_cast<DragonPointMapMediator*>(town()->getMediator(DragonPointMapMediator::kScreen, true));
    if (map != nullptr && m_mapNode != nullptr) {
        if (map->getTarget() == nullptr) map->registerTarget(m_mapNode);
        map->updateMapData(mapIndex, mapId, selected);
        if (GUINode* view = map->getView()) {
            // A view detached by the clearing above has no parent and is added again; the check
            // keeps a view that still has a parent from being added twice.
            if (view->getParent() == nullptr) m_mapNode->addChild(view);
            view->setVisible(true);
        }
    }
    setShown(m_leftButton, true);
    setShown(m_rightButton, true);
    const DragonDesignUIModle* model = getModel();
    if (mapIndex == 0) setShown(m_leftButton, false);
    else if (model != nullptr && mapIndex == model->m_mapCount - 1) setShown(m_rightButton, false);
    // The title comes from a separate row numbered from 1000: map index 2 reads row 1002.
    const tagDragonDesignMapSet* row = tables()->m_DragonDesignMapSet.getDataById(1000 + mapIndex);
    setLabelText(m_mapTitleLabel, row != nullptr ? row->name : "");
}

// Besides the costs and the level this covers attribute row 2, which carries the point's grade.
// All of it concerns points still to be lit, so updatePoint passes its lit flag here.
void DragonDesignUIMediator::hideCosts(bool hidden) {
    for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(m_soulCostLabel), m_soulCostCaption, m_soulCostIcon,
                             static_cast<cocos2d::Node*>(m_goldCostLabel), m_goldCostCaption, m_goldCostIcon,
                             m_levelCaption, static_cast<cocos2d::Node*>(m_levelLabel),
                             static_cast<cocos2d::Node*>(m_pointAttrValueLabels[2]),
                             static_cast<cocos2d::Node*>(m_pointAttrNameLabels[2])})
        setShown(n, !hidden);
}

// Shows one point and decides whether it may be lit. The pending id is stored even when the row is
// missing, whereas the selection is set only for a point whose predecessor is lit. Here index is
// the point's place on the map, used to find its mark.
void DragonDesignUIMediator::updatePoint(int pointId, bool lit, int index) {
    m_animationFinished = true;
    m_pendingPoint = pointId;
    const tagDragonSet* row = dragonshow::point(pointId);
    if (row == nullptr) {
        m_selectedPoint = -1;
        return;
    }
    for (int b = 0; b < kPointRows; ++b) {
        const tagAttrEntry& pair = row->attrs[b];
        const tagTipAttribute* tip = tipOf(pair.type);
        if (tip == nullptr) continue;
        setLabelText(m_pointAttrNameLabels[static_cast<size_t>(b)], printed("%s:", tip->name));
        float shown = 0;
        std::string value;
        // Types up to 9 are plain amounts. Others are shown as a percentage, 1250 hundredths as
        // 12.50 between prefix and suffix, and fall back to the raw number when percentOf has no
        // usable divisor.
        if (pair.type <= 9 || !dragonshow::percentOf(pair.type, pair.value, shown)) value = printed("%d", pair.value);
        else value = printed("%s%.2f%s", tip->prefix, static_cast<double>(shown), tip->suffix);
        setLabelText(m_pointAttrValueLabels[static_cast<size_t>(b)], value);
    }
    setLabelText(m_pointNameLabel, row->name);
    setShown(m_pointNameLabel, true);
    setLabelText(m_soulCostLabel, printed("%d", row->soulCost));
    setLabelText(m_goldCostLabel, printed("%d", row->gold));
    // Written after the loop so that the grade caption stands, whatever the loop put into this
    // label.
    setLabelText(m_pointAttrValueLabels[2], tableText(dragonGradeCaptionId(row->grade)));
    hideCosts(lit);
    const PlayerMyself* self = me();
    setLabelText(m_levelLabel, printed("%d", row->level));
    // Red marks a requirement the player does not meet, using the same strict comparison as
    // onLightClick, so the colours agree with the warnings.
    setColour(m_levelLabel, static_cast<int64_t>(self->getLevel()) < row->level ? kShort : kLevelEnough);
    setColour(m_soulCostLabel, static_cast<int64_t>(self->getDragonSoul()) < row->soulCost ? kShort : kCostEnough);
    setColour(m_goldCostLabel, static_cast<int64_t>(self->getGold()) < row->gold ? kShort : kCostEnough);
    setShown(m_lightButtonBg, !lit);
    setShown(m_lightButtonText, !lit);
    m_selectedPoint = row->prevId == 0 || findPoint(row->prevId) ? pointId : -1;
    DragonPointMapMediator* map = dragonshow::pointMap();
    cocos2d::Node* available = map != nullptr ? map->availableMark(index) : nullptr;
    // The map's own mark decides: without the map screen or the mark, the point counts as not
    // available and onLightClick refuses it.
    m_lightable = available != nullptr && available->isVisible();
}

bool DragonDesignUIMediator::findPoint(int pointId) const {
    const DragonDesignUIModle* model = getModel();
    return model != nullptr && model->m_litPoints.count(pointId) != 0;
}

// The last main point in iteration order wins. The result is 0 without a model or when no main
// point is lit.
int DragonDesignUIMediator::findMaxMainPoint() const {
    const DragonDesignUIModle* model = getModel();
    int highest = 0;
    if (model == nullptr) return highest;
    for (int id : model->m_litPoints) {
        const tagDragonSet* row = dragonshow::point(id);
        if (row != nullptr && row->kind == kMainPoint) highest = id;
    }
    return highest;
}

// Writes the attribute totals into their labels, then computes the fighting capacity from the
// label texts. The second loop therefore has to follow the first. A type the model does not hold
// counts as 0.
void DragonDesignUIMediator::updateAllMapInfo() {
    const DragonDesignUIModle* model = getModel();
    for (int i = 0; i < kTotals; ++i) {
        const int type = LEFT_PROPER_DESC_TYPES[i];
        int value = 0;
        if (model != nullptr) {
            auto held = model->m_attrTotals.find(type);
            if (held != model->m_attrTotals.end()) value = held->second;
        }
        const tagTipAttribute* tip = tipOf(type);
        if (tip != nullptr) setLabelText(m_totalNameLabels[static_cast<size_t>(i)], printed("%s:", tip->name));
        float shown = 0;
        cocos2d::Label* valueLabel = m_totalValueLabels[static_cast<size_t>(i)];
        if (tip != nullptr && tip->suffix[0] != '\0' && dragonshow::percentOf(type, value, shown))
            setLabelText(valueLabel, printed("%.2f%s", static_cast<double>(shown), tip->suffix));
        else
            setLabelText(valueLabel, printed("%d", value));
    }
    refreshDragonNum();
    float attributes[kAttrSlots] = {};
    for (int i = 0; i < kTotals; ++i) {
        cocos2d::Label* valueLabel = m_totalValueLabels[static_cast<size_t>(i)];
        // A missing label reads as an empty text and adds 0. These totals are printed without
        // thousands separators because strtol stops at a comma: 1,250 would be read as 1.
        const std::string text = valueLabel != nullptr ? valueLabel->getString() : std::string();
        // The capacity counts what the player reads: 12.50% is 12.
        const long read = std::strtol(text.c_str(), nullptr, 10);
        // Where long has 64 bits the parsed number may exceed an int32, so it is clamped before
        // the cast.
        m_shownTotals[static_cast<size_t>(i)] = static_cast<int32_t>(std::clamp<long>(read, INT32_MIN, INT32_MAX));
        attributes[LEFT_PROPER_DESC_TYPES[i]] = static_cast<float>(m_shownTotals[static_cast<size_t>(i)]);
    }
    setLabelText(m_capacityLabel, printed("%d", g_calculate_fighting_capacity(attributes)));
}

// Runs after a purse message, after an unanswered light and with each refresh of the totals, so
// both balances follow the player's data.
void DragonDesignUIMediator::refreshDragonNum() {
    const PlayerMyself* self = me();
    setCommaLabel(m_dragonSoulLabel, static_cast<int>(self->getDragonSoul()));
    setCommaLabel(m_goldLabel, static_cast<int>(self->getGold()));
}

// ---------------------------------------------------------------- guide hooks

bool DragonDesignUIMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    // Circle and rectangle guides are held in separate layers. If one of the wanted shape is
    // already up it is kept, and the call still reports success.
    if (guide.circle ? m_guides.layer != nullptr : m_guides.rectLayer != nullptr) return true;
    m_guides.frame(&guide, rect);
    return true;
}

namespace {
// Frames the node's area in world coordinates, from its lower left corner and its content size.
// False means the layout has no such node and no guide was placed.
bool frameNode(DragonDesignUIMediator* screen, const GuiPareStruct& guide, cocos2d::Node* target) {
    if (target == nullptr) return false;
    return screen->clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2::ZERO), target->getContentSize()));
}
}  // namespace

bool DragonDesignUIMediator::lightPointGuide(const GuiPareStruct& guide) { return frameNode(this, guide, m_lightButtonBg); }
bool DragonDesignUIMediator::closeGuide(const GuiPareStruct& guide) { return frameNode(this, guide, m_closeButton); }

}  // namespace fightNS
