/*
 * Lays out the configurable pets as a grid of cells, shows a live model of the selected one and
 * sets which pet follows the player. Showing the screen runs initData and then selectPet; a tap
 * reaches selectPet through cellAt. The follow button passes the selected id to the model class,
 * which sends the request and, on success, has the controller select the pet again and tells the
 * rest of the game. The selected id and its lock are kept in the controller, which also has to
 * give the live model back before it goes.
 */
#include "modules/tower/ui/pet/PetConfigUIMediator.h"

#include <algorithm>
#include <cmath>

#include "BrainGroup.h"
#include "CommonAnswer.pb.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "PetFollowRequest.pb.h"
#include "RootInner.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetConfiNode.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "modules/tower/ui/pet/PetTabs.h"

namespace fightNS {
namespace {

constexpr int kPetRedPoints = 912;
constexpr int kTabSound = 22, kCloseSound = 7;
constexpr float kGridStartX = -10, kGridStartY = 10;

PetManage* pets() { return GameServerData::getInstance()->getPetManage(); }
// A value of 0 stands for no pet following; the callers test for it before they compare ids.
uint32_t followed() { return GameServerData::getInstance()->getPlayerMyself()->getPet(); }

}  // namespace

// ---------------------------------------------------------------- controller

PetConfigUIController::~PetConfigUIController() {
    // The handle is a member, so it must be unregistered before it is destroyed. The live model is
    // not freed along with the view's nodes and has to be handed back to the entity manager here.
    TMessage::getInstance()->removeMsg(kPetRedPoints, m_redPoints);
    freeModel();
}

void PetConfigUIController::initModle() { m_modle = new PetConfigUIModel(); }

PetConfigUIMediator* PetConfigUIController::screen() const { return static_cast<PetConfigUIMediator*>(m_mediator); }

void PetConfigUIController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, kGUITouchBegan, this, &PetConfigUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &PetConfigUIController::onTouchUp);
    m_events.on(view, "onReturnClick", this, &PetConfigUIController::onCloseClick);
    m_events.on(view, "onGensuiClick", this, &PetConfigUIController::onFollowClick);
    m_events.on(view, "onList1", this, &PetConfigUIController::onList1);
    m_events.on(view, "onList2", this, &PetConfigUIController::onList2);
    m_events.on(view, "onList3", this, &PetConfigUIController::onList3);
    m_events.on(view, "onList4", this, &PetConfigUIController::onList4);
    TMessage::getInstance()->listenMsg(kPetRedPoints, m_redPoints);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    // The message reports later changes, so the first state of the marks is drawn by a direct
    // call. The handler ignores its argument, which makes null fine.
    enablePetRedPoint(nullptr);
    m_model = nullptr;
    m_modelId = 0;
}

// The stored pointer is compared and not dereferenced until the manager returns the same pointer
// for the stored id. An entity freed elsewhere fails this test, and so does a different one that
// happens to sit at the same address under another id. A missing manager gives null as well.
Entity* PetConfigUIController::model() const {
    EntityManager* entities = IBattleInterface::entityManager;
    if (m_model == nullptr || entities == nullptr || entities->getEntityById(m_modelId) != m_model) return nullptr;
    return m_model;
}

// A model the entity manager took back already is only forgotten.
void PetConfigUIController::freeModel() {
    if (Entity* shown = model()) {
        // The display is taken out of the scene while the entity can still be asked for it; after
        // freeEnity the pointer must not be used. The manager needs no null test below, since
        // model() gives null without one.
        if (shown->getHolder() != nullptr && shown->getHolder()->getParent() != nullptr)
            shown->getHolder()->removeFromParentAndCleanup(true);
        IBattleInterface::entityManager->freeEnity(shown);
    }
    m_model = nullptr;
    m_modelId = 0;
}

// Replaces the live model, lights the matching cell and picks the follow or the stop button. The
// id and the lock are stored before the table lookup, so an id without a row still becomes the
// selected one, with no model and with the lights and buttons as they were.
void PetConfigUIController::selectPet(int petId, bool locked) {
    cocos2d::Node* holder = screen()->node("chongwu");
    if (m_model != nullptr) {
        freeModel();
        // Also clears a display whose entity the manager had already taken back, which freeModel
        // merely forgets.
        if (holder != nullptr) holder->removeAllChildren();
    }
    m_petId = petId;
    m_locked = locked;
    const tagPetSet* row = GameConfigData::getInstance()->m_PetSet.getDataById(petId);
    if (row == nullptr) return;
    for (PetConfiNode* cell : screen()->cells()) cell->getPetId() == petId ? cell->selected() : cell->unselected();
    // Without a brain group or an entity the pet is shown with no model, and the buttons below are
    // still set.
    Entity* shown = IBattleInterface::brainGroup != nullptr ? IBattleInterface::brainGroup->createPetEntity(row->monsterId) : nullptr;
    if (shown != nullptr) {
        m_model = shown;
        m_modelId = shown->getEntityId();
        shown->setPixPosXZ(0, 0);
        shown->changeState(STATE_STAND);
        shown->turnFaceRight(false);
        if (auto* monster = dynamic_cast<EntityMonster*>(shown)) monster->enableShadow(false);
        if (EntityHolder* display = shown->getHolder()) {
            // A node can have just one parent, so the display leaves the one it may already have
            // before it goes under "chongwu".
            display->removeFromParent();
            if (holder != nullptr) holder->addChild(display);
        }
        // The offset is added to the height noted when the layout was loaded, not to the current
        // one, so selections do not add up. With a base of 100, an offset of 20 gives 120 and a
        // following offset of -10 gives 90.
        if (holder != nullptr) holder->setPositionY(screen()->getModelBase() + static_cast<float>(row->showOffsetY));
    }
    // Without the test for 0, a selected id of 0 would count as following while no pet does.
    const bool following = followed() != 0 && followed() == static_cast<uint32_t>(petId);
    if (cocos2d::Node* stop = screen()->node("Cancel")) stop->setVisible(following);
    if (cocos2d::Node* follow = screen()->node("Gensui")) follow->setVisible(!following);
}

// Cells scrolled out of the window keep a world position and could still be hit, so a touch must
// first lie within the visible window. Offsets from the scroll view's origin count from just above
// 0 up to and including the view size: with a width of 570, 570 is inside and 0 is not.
bool PetConfigUIController::insideScroll(cocos2d::Touch* touch) const {
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll == nullptr || scroll->getParent() == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(scroll);
    const cocos2d::Vec2 d = touch->getLocation() - origin;
    const cocos2d::Size size = scroll->getViewSize();
    return d.x > 0 && d.x <= size.width && d.y > 0 && d.y <= size.height;
}

// Gives the index of the first cell whose position is near enough to the touch, or -1. The
// conversion through the parent takes in the current scroll offset. The limits are inclusive: for
// a cell at (200, 300), a touch at (275, 210) hits and one at (276, 300) misses.
int PetConfigUIController::cellAt(cocos2d::Touch* touch) const {
    const cocos2d::Vec2 p = touch->getLocation();
    const std::vector<PetConfiNode*>& cells = screen()->cells();
    for (size_t k = 0; k < cells.size(); ++k) {
        if (cells[k]->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = cells[k]->getParent()->convertToWorldSpace(cells[k]->getPosition());
        if (std::abs(p.x - at.x) <= kCellReachX && std::abs(p.y - at.y) <= kCellReachY) return static_cast<int>(k);
    }
    return -1;
}

void PetConfigUIController::onTouchDown(TEvent* event) {
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !insideScroll(touch)) return;
    m_pressed = cellAt(touch);
    // A press beside the cells leaves the flag down, so the release is ignored whatever it lands
    // on.
    m_touchBegan = m_pressed >= 0;
}

void PetConfigUIController::onTouchUp(TEvent* event) {
    if (!m_touchBegan) return;
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !insideScroll(touch)) return;
    const int k = cellAt(touch);
    // Press and release have to land on the same cell; a finger lifted over another one selects
    // nothing.
    if (k < 0 || k != m_pressed) return;
    PetConfiNode* cell = screen()->cells()[static_cast<size_t>(k)];
    selectPet(cell->getPetId(), cell->isLock());
}

void PetConfigUIController::onFollowClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    // The lock is the one passed with the last selection. A locked pet gets a tip and no request
    // is sent.
    if (m_locked) {
        CommonTipsManage::getInstance()->playAnimTipsText(kLockedText);
        return;
    }
    if (auto* model = static_cast<PetConfigUIModel*>(m_modle)) model->onFollowCall(m_petId);
}

void PetConfigUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    closePetWindow();
}

void PetConfigUIController::leaveFor(unsigned number) {
    // This screen is hidden before the other tab is shown, so the two do not take touches
    // together.
    screen()->setVisible(false);
    showPetWindowTab(number, m_mediator);
}

void PetConfigUIController::onList1(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    // This tab opens without asking petTabsOpen; the other three stay on this screen when it says
    // no.
    leaveFor(PetMainUIMediator::kScreen);
}

void PetConfigUIController::onList2(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    if (petTabsOpen()) leaveFor(202);
}

void PetConfigUIController::onList3(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    if (petTabsOpen()) leaveFor(200);
}

void PetConfigUIController::onList4(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    if (petTabsOpen()) leaveFor(201);
}

void PetConfigUIController::enablePetRedPoint(TEvent*) {
    showPetTabRedPoints(screen()->node("menu_red1"), screen()->node("menu_red2"), screen()->node("menu_red3"));
}

// ---------------------------------------------------------------- mediator

PetConfigUIMediator::PetConfigUIMediator() : LayoutMediator(Leave::Purge) {}

void PetConfigUIMediator::initContorler() { m_controller = new PetConfigUIController(); }

void PetConfigUIMediator::inited() {
    loadLayout("ui/CopyActivites/Chongwu4.ccbi", "PetConfigLayer");
    // If the layout has no scroll view, m_scroll and m_grid stay null and initData does nothing.
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    if (m_scroll != nullptr) {
        m_scroll->setContainer(cocos2d::Layer::create());
        m_scroll->setViewSize(cocos2d::Size(kViewWidth, kViewHeight));
        m_scroll->setContentSize(cocos2d::Size(kViewWidth, kViewHeight));
        m_scroll->setContentOffset(cocos2d::Vec2(0, 0), false);
        m_scroll->setClippingToBounds(true);
        m_scroll->setBounceable(true);
        // The cells are hit-tested by the view under the grid.
        m_scroll->setSwallowsTouches(false);
        // The cells hang on a node of their own within the container, so initData can place them
        // from a fixed start and then move the whole grid at once.
        m_grid = cocos2d::Node::create();
        m_scroll->getContainer()->addChild(m_grid);
    }
    if (cocos2d::Node* holder = node("chongwu")) {
        holder->setScale(kModelScale);
        // Noted before any pet is selected, because selectPet moves this node.
        m_modelBase = holder->getPositionY();
    }
}

// Creates cells up to the index asked for and reuses them afterwards; with three cells, index 5
// adds three more. The vector holds plain pointers and the grid keeps the cells alive as its
// children, which is why initData insists on a grid first. Null means a cell could not be created.
PetConfiNode* PetConfigUIMediator::getPetNode(int index) {
    while (static_cast<int>(m_cells.size()) <= index) {
        PetConfiNode* cell = PetConfiNode::create();
        if (cell == nullptr) return nullptr;
        if (m_grid != nullptr) m_grid->addChild(cell);
        m_cells.push_back(cell);
    }
    return m_cells[static_cast<size_t>(index)];
}

// Places the pets row by row, pads with empty cells, hides the spare ones, then sizes and scrolls
// the container to fit. It can be run again at any time, since it reuses the cells from index 0.
void PetConfigUIMediator::initData() {
    if (m_scroll == nullptr || m_grid == nullptr) return;
    const cocos2d::Size view = m_scroll->getViewSize();
    // The layout needs a cell's size before any pet is placed, so the first cell is created early
    // and measured.
    PetConfiNode* probe = getPetNode(0);
    if (probe == nullptr) return;
    const float w = probe->getContentSize().width, h = probe->getContentSize().height;
    const float m = m_margin, g = m_gap;
    // With the margin and gap of 5, a view 570 wide and cells 100 wide, this is (5 + 570 - 10) /
    // 105, cut down to 5 columns. At least one column is kept, as advance would never end a row
    // with none.
    const int columns = std::max(1, static_cast<int>((g + view.width - 2 * m) / (w + g)));
    const int rows = static_cast<int>(view.height / (h + g));
    float x = kGridStartX, y = kGridStartY;
    int column = 0, row = 0, index = 0;
    auto advance = [&] {
        if (column == columns - 1) {
            ++row;
            column = 0;
            x = kGridStartX;
            // The y axis points up, so later rows get smaller values.
            y -= h + g;
        } else {
            ++column;
            x += w + g;
        }
    };
    for (const PetInfo& pet : pets()->getPets()) {
        // A pet that may not be configured is skipped before index is raised, so it leaves no gap
        // in the grid.
        if (pet.configurable == 0) continue;
        PetConfiNode* cell = getPetNode(index++);
        if (cell == nullptr) return;
        cell->setPet(pet.id);
        cell->setPosition(cocos2d::Vec2(x, y));
        cell->setVisible(true);
        advance();
    }
    // Fills up to the rows that fit in the view. With 5 columns, 3 rows and 7 pets, 8 empty cells
    // follow; with 17 pets the third row is already passed and none are added, so the last row may
    // end early.
    while (row < rows) {
        PetConfiNode* cell = getPetNode(index++);
        if (cell == nullptr) return;
        cell->setEmpty();
        cell->setPosition(cocos2d::Vec2(x, y));
        cell->setVisible(true);
        advance();
    }
    // Cells left over from an earlier, longer layout are kept for reuse but hidden and emptied.
    for (size_t k = static_cast<size_t>(index); k < m_cells.size(); ++k) {
        m_cells[k]->setVisible(false);
        m_cells[k]->setEmpty();
    }
    // By now y is the next free position. With cells 120 high and three full rows it is 10 - 3 *
    // 125 = -365, so the depth is 365.
    const float depth = std::trunc(std::abs(y));
    m_grid->setPosition(cocos2d::Vec2(m + w / 2 + 20, depth + h / 2 + 15));
    // In that example 365 + 120 exceeds the view's 375, so the content becomes 500 high. A shorter
    // grid takes the height of the view.
    const float height = std::abs(y) + h < view.height ? view.height : std::abs(y) + h + 15;
    m_scroll->setContentSize(cocos2d::Size(view.width, height));
    // Scrolls to the first row: content 500 high in a view of 375 gives an offset of -125, which
    // brings the two top edges together.
    m_scroll->setContentOffset(cocos2d::Vec2(0, view.height - height), false);
}

void PetConfigUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    initData();
    if (controller() == nullptr) return;
    // The grid must be laid out by now, because selectPet lights its cells. A following pet is
    // taken as unlocked without asking its cell; the first cell passes on its own lock.
    if (followed() != 0) {
        controller()->selectPet(static_cast<int>(followed()), false);
    } else if (!m_cells.empty()) {
        controller()->selectPet(m_cells[0]->getPetId(), m_cells[0]->isLock());
    }
}

// ---------------------------------------------------------------- model

PetConfigUIModel::~PetConfigUIModel() {
    // A model whose inited has not run registered nothing, so there is nothing to remove.
    if (m_listening) ServerTool::getInstance()->removeMsg(kFollowBack, m_answer);
}

void PetConfigUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kFollowBack, m_answer);
    m_listening = true;
}

// The button works as a switch: while pet 7 follows, asking for 7 sends 0, which stops it, and
// asking for 9 sends 9. The id is kept because onFollowBack reads nothing but a result from the
// answer.
void PetConfigUIModel::onFollowCall(int petId) {
    m_petId = petId;
    PetFollowRequest request;
    const bool stop = followed() != 0 && followed() == static_cast<uint32_t>(petId);
    request.set_id(stop ? 0u : static_cast<uint32_t>(petId));
    ServerTool::getInstance()->send(kFollow, request);
}

void PetConfigUIModel::onFollowBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Any result but 0 is a refusal: it is reported, and the selection stays as it is.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* controller = static_cast<PetConfigUIController*>(m_controller)) controller->selectPet(m_petId, false);
    int pet = m_petId;
    // Listeners get a pointer to a local variable, so they must read the id during the call and
    // not keep the pointer. After a stop it is still the id of the pet asked about, not 0.
    TMessage::getInstance()->sendMsg(kPetChanged, &pet);
}

}  // namespace fightNS
