#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CcbiWriter.h"
#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "platform/engine/TempDir.h"

// The window layout of the view tests, written by the ccbi writer:
//   TestWindow (the view; touches off; custom "kind" 3 then 4)
//     window  CCNode           member "window" at (480, 320); animated by "open" (scale) and "loopAni" (rotation)
//       CCMenu             at (0, 0)
//         CCMenuItemImage  member "buyA", tag 1, selector "onBuyClick", 40 x 40 centred on (50, 50)
//         CCMenuItemImage  member "buyB", tag 2, selector "onBuyClick", 40 x 40 centred on (150, 50)
//       CCControlButton    member "okButton", selector "onOkClick" on touch up inside
//     GUINode             member "sub"
//       CCNode            member "inner"
// The root also names itself "self", which the view refuses. Timelines: "loopAni" (id 0, 1 s)
// and "open" (id 1, 0.5 s).
inline ccbi::Document windowLayout(const std::string& rootClass) {
    using ccbi::prop;
    using ccbi::Type;
    auto node = [](const std::string& cls, const std::string& member, std::vector<ccbi::Prop> props) {
        ccbi::Node n;
        n.className = cls;
        n.properties = std::move(props);
        if (!member.empty()) {
            n.assignType = 1;
            n.memberName = member;
        }
        return n;
    };
    ccbi::Node buyA = node("CCMenuItemImage", "buyA",
                           {prop(Type::Integer, "tag", {1}), prop(Type::Block, "block", {1}, {"onBuyClick"}),
                            ccbi::position(50, 50), ccbi::contentSize(40, 40), ccbi::anchorPoint(0.5f, 0.5f)});
    ccbi::Node buyB = node("CCMenuItemImage", "buyB",
                           {prop(Type::Integer, "tag", {2}), prop(Type::Block, "block", {1}, {"onBuyClick"}),
                            ccbi::position(150, 50), ccbi::contentSize(40, 40), ccbi::anchorPoint(0.5f, 0.5f)});
    ccbi::Node menu = node("CCMenu", "", {ccbi::position(0, 0)});
    menu.children = {buyA, buyB};
    ccbi::Node ok = node("CCControlButton", "okButton", {prop(Type::BlockCCControl, "ccControl", {1, 32}, {"onOkClick"})});
    ccbi::Node window = node("CCNode", "window", {ccbi::position(480, 320), ccbi::contentSize(400, 300)});
    window.children = {menu, ok};
    ccbi::Keyframe s0{0, 1, prop(Type::ScaleLock, "", {0.5, 0.5, 0})};
    ccbi::Keyframe s1{0.5f, 1, prop(Type::ScaleLock, "", {1, 1, 0})};
    ccbi::Keyframe r0{0, 1, prop(Type::Degrees, "", {0})};
    ccbi::Keyframe r1{1, 1, prop(Type::Degrees, "", {10})};
    window.animated = {{1, {{"scale", Type::ScaleLock, {s0, s1}}}}, {0, {{"rotation", Type::Degrees, {r0, r1}}}}};
    ccbi::Node sub = node("GUINode", "sub", {});
    sub.children = {node("CCNode", "inner", {prop(Type::Integer, "tag", {9})})};

    ccbi::Document doc;
    doc.sequences = {{"loopAni", 0, 1.0f, -1}, {"open", 1, 0.5f, -1}};
    doc.root = node(rootClass, "self", {ccbi::contentSize(960, 640), prop(Type::Check, "isTouchEnabled", {0})});
    doc.root.custom = {prop(Type::Integer, "kind", {3}), prop(Type::Integer, "kind", {4})};
    doc.root.children = {window, sub};
    return doc;
}

// Notes the events a view delivers as lines of text.
class EventJournal {
public:
    std::vector<std::string> lines;
    std::vector<cocos2d::Ref*> senders;
    void onMenu(TEvent* e) {
        lines.push_back("menu " + e->getStringType());
        senders.push_back(*static_cast<cocos2d::Ref**>(e->data));
    }
    void onControl(TEvent* e) {
        lines.push_back("control " + e->getStringType());
        senders.push_back(static_cast<cocos2d::Ref*>(e->data));
    }
    void onInt(TEvent* e) {
        int key = 0;
        e->getType(key);
        lines.push_back(std::to_string(key));
    }
    void onTimeline(TEvent* e) { lines.push_back("2000001 " + std::string(static_cast<const char*>(e->data))); }
};

// A fresh director with a running scene, and the layout file in a temporary folder.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        scene_ = cocos2d::Scene::create();
        cocos2d::Director::getInstance()->runWithScene(scene_);
        frame(0);
        file_ = dir_.path() + "/window.ccbi";
        ASSERT_TRUE(ccbi::writeCcbiFile(windowLayout("TestWindow"), file_));
    }
    void TearDown() override {
        // The views give their dispatchers back as they go; two more frames free them (the
        // second for views the first frame's pool drain let go).
        scene_->removeAllChildren();
        frame(0);
        frame(0);
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }
    static void frame(float dt = 1.0f / 60.0f) { cocos2d::Director::getInstance()->mainLoop(dt); }

    TempDir dir_;
    std::string file_;
    cocos2d::Scene* scene_ = nullptr;
};
