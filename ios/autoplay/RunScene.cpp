/*
 * Reads the running scene's node tree and turns what it finds into taps, drags, saved pictures and
 * printed status lines. Searches for something to press start at scene() and skip hidden branches,
 * and the touch helpers convert world positions to window points before injecting them. Taking a
 * picture also runs the text check, which adds to two totals kept for the whole run. The fight
 * helpers go through the shared entity manager and give null while there is none.
 */
#include "RunScene.h"

#include "ShownTextFaults.h"

#include <chrono>
#include <cstring>
#include <cstdio>
#include <vector>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FrameCapture.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityHeaderNode.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "HeroInputScript.h"
#include "IBattleInterface.h"
#include "game/HeldRequests.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"

namespace runscene {

// A hidden child is skipped with its whole subtree, so a node visible in itself under a hidden
// parent is not found. The root is neither matched nor tested for visibility, and a parent is
// offered to match before its children.
cocos2d::Node* findShown(cocos2d::Node* root, const std::function<bool(cocos2d::Node*)>& match) {
    if (root == nullptr) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (match(child)) return child;
        if (cocos2d::Node* found = findShown(child, match)) return found;
    }
    return nullptr;
}

cocos2d::Node* scene() { return cocos2d::Director::getInstance()->getRunningScene(); }

bool reloggingIn() {
    constexpr unsigned kReconnectDialog = 160, kConnecting = 67;
    // Only the town's registry is asked, so a battle's own dialog or connecting screen counts here
    // only through the re-login state or a leaving window.
    fightNS::TowerMediatorManager* town = fightNS::TowerMediatorManager::getInstance();
    // The reconnect dialog confirmed just before the new link logs in is still shrinking when
    // the re-login ends.
    return fightNS::HeldRequests::instance().reloginUnderway() || town->getMediator(kReconnectDialog, false) != nullptr ||
           town->getMediator(kConnecting, false) != nullptr || windowLeaving();
}

bool windowLeaving() {
    // A view gives its dispatcher back when its leaving effect starts and stays until it ends.
    std::vector<cocos2d::Node*> todo{scene()};
    // The walk covers hidden nodes too, unlike findShown. A null scene is popped and skipped,
    // which gives false.
    while (!todo.empty()) {
        cocos2d::Node* n = todo.back();
        todo.pop_back();
        if (n == nullptr) continue;
        if (auto* view = dynamic_cast<GUILayer*>(n); view != nullptr && view->getDispatcher() == nullptr) return true;
        for (cocos2d::Node* child : n->getChildren()) todo.push_back(child);
    }
    return false;
}

GUINode* shownTextNotice() {
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    // A scene left behind keeps its notice, hidden with the notices' root, its timeline stopped.
    cocos2d::Node* top = notice;
    while (top != nullptr && top->getParent() != nullptr) top = top->getParent();
    // Visibility alone is not enough, since a notice in a scene left behind can have visible
    // parents up to its own root. shown() comes first because it refuses a null notice, whose null
    // top would otherwise equal a null scene.
    return shown(notice) && top == scene() ? notice : nullptr;
}

bool textNoticeFading() {
    GUINode* notice = shownTextNotice();
    if (notice == nullptr || notice->getAnimationManager() == nullptr) return false;
    return std::strcmp(notice->getAnimationManager()->getRunningSequenceName(), "disappear") == 0;
}

// Hidden nodes are searched as well, so a result may be off screen; touch() tests visibility
// itself before it taps.
cocos2d::Node* find(cocos2d::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = find(child, name)) return found;
    }
    return nullptr;
}

bool shown(cocos2d::Node* node) {
    if (node == nullptr) return false;
    for (cocos2d::Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

cocos2d::Node* shownNamed(const std::string& name) {
    return findShown(scene(), [&name](cocos2d::Node* n) { return n->getName() == name; });
}

cocos2d::ui::EditBox* shownEditBox() {
    // The cast holds because the match accepts nothing but edit boxes, and null stays null through
    // it.
    return static_cast<cocos2d::ui::EditBox*>(
        findShown(scene(), [](cocos2d::Node* n) { return dynamic_cast<cocos2d::ui::EditBox*>(n) != nullptr; }));
}

// A null node or one that is not a label gives the same empty string as a label without text.
std::string labelText(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : std::string();
}

bool touch(cocos2d::TouchInjector& touches, cocos2d::Node* node, const char* name, const char* who) {
    if (!shown(node)) return false;
    const cocos2d::Size& size = node->getContentSize();
    // The centre is taken in the node's own space, so a 100 by 40 node gives (50, 20) before its
    // position and scale are applied.
    const cocos2d::Vec2 at = node->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
    const cocos2d::Vec2 window = touches.windowPointFor(at);
    std::printf("game_client: %s: touching \"%s\" at (%.0f, %.0f)\n", who, name, at.x, at.y);
    touches.tap(window.x, window.y);
    // True means the tap was injected, not that the node got it: a window lying over it may take
    // the touch.
    return true;
}

bool holdStick(cocos2d::TouchInjector& touches, int finger, float reach) {
    cocos2d::Node* hub = shownNamed("visaul_hub");
    if (hub == nullptr || hub->getParent() == nullptr) return false;
    // The press lands on the origin of the hub's parent, so moving the hub within that parent does
    // not shift it.
    const cocos2d::Vec2 rest = hub->getParent()->convertToWorldSpace(cocos2d::Vec2(0, 0));
    const cocos2d::Vec2 down = touches.windowPointFor(rest);
    const cocos2d::Vec2 side = touches.windowPointFor(rest + cocos2d::Vec2(reach, 0));
    touches.began(finger, down.x, down.y);
    touches.moved(finger, side.x, side.y);
    return true;
}

bool picture(const std::string& dir, const char* file, const char* what, const char* who) {
    const std::string path = dir + "/" + file;
    // The check runs before the save, so text faults are reported even when the picture cannot be
    // written.
    checkShownTexts(file, who);
    if (cocos2d::FrameCapture::saveFrameToFile(path)) {
        std::printf("game_client: %s: %s, pictured in %s\n", who, what, path.c_str());
        return true;
    }
    std::fprintf(stderr, "game_client: %s: no picture could be written to %s\n", who, path.c_str());
    return false;
}

namespace {
int g_shownTextFaults = 0;
double g_shownTextSeconds = 0;
}

void checkShownTexts(const std::string& file, const char* who) {
    const cocos2d::Vec2 origin = cocos2d::Director::getInstance()->getVisibleOrigin();
    const cocos2d::Rect screen(origin, cocos2d::Director::getInstance()->getVisibleSize());
    const auto started = std::chrono::steady_clock::now();
    const size_t slash = file.find_last_of('/');
    // Only the part after the last slash names the step: "shots/town.png" is reported as
    // "town.png".
    const std::string step = slash == std::string::npos ? file : file.substr(slash + 1);
    // Without a hero the cast gives null, and then no node counts as the player's own figure.
    const auto* figure = dynamic_cast<const fightNS::EntityMonster*>(hero());
    const cocos2d::Node* own = figure != nullptr ? figure->getHeadNode() : nullptr;
    for (const showntext::Fault& fault : showntext::faults(scene(), screen, own)) {
        // A fault still on screen at the next picture is counted again.
        ++g_shownTextFaults;
        std::fprintf(stderr, "game_client: %s: %s: %s\n", who, step.c_str(), showntext::describe(fault).c_str());
    }
    g_shownTextSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

double shownTextSeconds() { return g_shownTextSeconds; }

int shownTextFaultCount() { return g_shownTextFaults; }

fightNS::Entity* hero() {
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    return manager != nullptr ? manager->getPlayer() : nullptr;
}

// A true result also guarantees a judge, which steerAt relies on when it reads the boss's health.
bool alive(const fightNS::Entity* e) { return e != nullptr && e->m_judge != nullptr && !e->m_judge->isDie(); }

fightNS::Entity* stageBoss() {
    constexpr int kBossCamp = 2;
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    if (m == nullptr) return nullptr;
    // The first match in list order is returned even if it has died; callers test alive()
    // themselves.
    for (fightNS::Entity* e : m->getEntityList())
        if (e != nullptr && e != m->getPlayer() && e->m_camp == kBossCamp && dynamic_cast<fightNS::EntityMonster*>(e) != nullptr)
            return e;
    return nullptr;
}

void steerAt(HeroTouchScript& script, int& frames, fightNS::Entity* boss, const char* who) {
    fightNS::Entity* me = hero();
    if (!alive(boss) || me == nullptr) {
        script.release();
        return;
    }
    // The count belongs to the caller and grows only on steered frames, so the first line comes at
    // frame 600, not at 0.
    if (++frames % 600 == 0)
        std::printf("game_client: %s: the boss at %.0f of %.0f HP after %d frames\n", who, boss->m_judge->m_hp, boss->m_judge->m_maxHp,
                    frames);
    script.steer(me, boss);
}

}  // namespace runscene
