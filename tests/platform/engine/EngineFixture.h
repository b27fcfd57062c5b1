/*
 * Gives engine tests a clean start and lets them step frames by hand. EngineTest tears down the
 * shared singletons on both sides of a test, and director() builds a new one on demand.
 * JournalNode records calls so that tests can compare their order.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"

// Each test gets a fresh director, scheduler, action manager and pools.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }
    // Creates a director if reset() has just destroyed the last, so a pointer kept across reset()
    // must not be used.
    static cocos2d::Director* director() { return cocos2d::Director::getInstance(); }
    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) director()->mainLoop(dt);
    }
};

// A node that notes its draws and life-cycle calls in a shared journal.
class JournalNode : public cocos2d::Node {
public:
    JournalNode(std::vector<std::string>* journal, const std::string& name) : journal_(journal) {
        setName(name);
    }
    static JournalNode* make(std::vector<std::string>* journal, const std::string& name) {
        auto* node = new JournalNode(journal, name);
        node->autorelease();
        return node;
    }
    void draw(cocos2d::Renderer*, const cocos2d::Mat4&, uint32_t) override { journal_->push_back(getName()); }
    void onEnter() override {
        Node::onEnter();
        journal_->push_back("enter " + getName());
    }
    void onExit() override {
        journal_->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        journal_->push_back("cleanup " + getName());
        Node::cleanup();
    }

private:
    // Not owned; it must outlive the node, which may still write exit and cleanup lines while the
    // director is destroyed.
    std::vector<std::string>* journal_;
};
