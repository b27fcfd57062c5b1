// One battle frame that shows 1,000 damage numbers and lets them finish: the pooled marks
// (taken from their pool, played, given back by their own animation) beside the same node
// trees (a root, an inner node, three digit sprites and the same animation) built for every
// hit and destroyed at its end. Both on the offscreen GLES2 context, so the frame is drawn too.
#include <benchmark/benchmark.h>

#include <string>

#include "DamageNode.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FadeActions.h"
#include "engine/FileUtils.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/MoveActions.h"
#include "engine/PoolManager.h"
#include "engine/ScaleActions.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace cocos2d;

namespace {

constexpr int kMarks = 1000;

Scene* setUp(benchmark::State& state) {
    if (!GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return nullptr;
    }
    Director::destroyInstance();
    PoolManager::destroyInstance();
    FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createWithRect("bench", Rect(0, 0, 960, 640)));
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/BattleWord.plist");
    director->mainLoop(0);
    return scene;
}

void BM_PooledMarks(benchmark::State& state) {
    Scene* scene = setUp(state);
    if (!scene) return;
    for (auto _ : state) {
        for (int i = 0; i < kMarks; ++i) {
            fightNS::NormalDamage* mark = fightNS::NormalDamage::create();
            scene->addChild(mark->getRootNode(), 1000);
            mark->getRootNode()->setPosition(Vec2(static_cast<float>(i % 900), 300));
            mark->play(123);
        }
        Director::getInstance()->mainLoop(1.0f);
    }
    if (fightNS::static_nomalDamage.getUsedCount() != 0) state.SkipWithError("marks were not given back");
}

// The same tree and animation, made for one hit and destroyed at its end.
void showBuiltMark(Node* parent, float x) {
    Node* root = Node::create();
    Node* inner = Node::create();
    inner->setCascadeOpacityEnabled(true);
    root->addChild(inner);
    for (int k = 1; k <= 3; ++k) {
        Sprite* digit = Sprite::createWithSpriteFrameName("Common" + std::to_string(4 - k) + ".png");
        digit->setPosition(Vec2(static_cast<float>(29 - 29 * (k - 1)), 0));
        inner->addChild(digit);
    }
    parent->addChild(root, 1000);
    root->setPosition(Vec2(x, 300));
    const Vec2 p(10, 50);
    inner->runAction(Sequence::create(
        Spawn::createWithTwoActions(MoveTo::create(0.01f, p), ScaleTo::create(0.01f, 1.2f)),
        ScaleTo::create(0.3f, 1.0f), ScaleTo::create(0.3f, 1.0f),
        Spawn::createWithTwoActions(MoveTo::create(0.3f, p + Vec2(0, 100)), FadeOut::create(0.3f)),
        CallFunc::create([root] { root->removeFromParentAndCleanup(true); }), nullptr));
}

void BM_BuiltAndDestroyedTrees(benchmark::State& state) {
    Scene* scene = setUp(state);
    if (!scene) return;
    for (auto _ : state) {
        for (int i = 0; i < kMarks; ++i) showBuiltMark(scene, static_cast<float>(i % 900));
        Director::getInstance()->mainLoop(1.0f);
    }
}

}  // namespace

BENCHMARK(BM_PooledMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltAndDestroyedTrees)->Unit(benchmark::kMillisecond);
