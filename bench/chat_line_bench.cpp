// The chat line node of a 200-character line (caption, name and the content broken into lines by
// the glyph-width cache) beside one plain label of the same text in the same font, each iteration
// making it anew. The ratio of the two is the cost of breaking by cached widths and of the extra
// labels. Labels are measured and rasterised; nothing is drawn. OpenChat opens the chat window
// over many lines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameApp.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "game/ChatData.h"
#include "game/ChatDataBase.h"
#include "game/GameServerData.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/chat/ChatLineNode.h"

namespace {

// 200 characters: ASCII words and wide characters mixed.
std::string lineText() {
    std::string text;
    for (int i = 0; text.size() < 200; ++i) text += i % 3 == 0 ? "世" : "ab";
    return text;
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    // The widths the start-up measures, as labels of one character each.
    for (int b = 1; b < 128; ++b) {
        cocos2d::Label* l = cocos2d::Label::createWithTTF(std::string(1, static_cast<char>(b)), "DroidSansFallback.ttf", 25);
        GameApp::fontWidthCache[static_cast<unsigned char>(b)] = l != nullptr ? l->getContentSize().width : 0.0f;
    }
    cocos2d::Label* wide = cocos2d::Label::createWithTTF("世", "DroidSansFallback.ttf", 25);
    GameApp::fontWidthCache[128] = wide != nullptr ? wide->getContentSize().width : 0.0f;
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

void ChatLineNode(benchmark::State& state) {
    setUp();
    fightNS::ChatDataBase line;
    line.senderId = 40001;
    line.senderName = "talker";
    line.content = lineText();
    for (auto _ : state) {
        cocos2d::Node* node = fightNS::createChatNode(25, 865, &line);
        if (node->getChildren().size() < 3) state.SkipWithError("the line was not laid out");
        benchmark::DoNotOptimize(node->getContentSize());
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

void PlainLabel(benchmark::State& state) {
    setUp();
    const std::string text = lineText();
    for (auto _ : state) {
        cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 25);
        l->setAnchorPoint(cocos2d::Vec2(0, 1));
        benchmark::DoNotOptimize(l->getContentSize());
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

// Opening the chat window over N world lines of 200 characters, each its own text, and closing
// it: its layout loaded, every row measured and the shown rows built. Beside ChatLineNode (one
// line built), the ratio says how many lines' worth of building an opening costs; it should not
// grow with N by the cost of building every row.
void OpenChat(benchmark::State& state) {
    setUp();
    fightNS::ChatData* chat = fightNS::GameServerData::getInstance()->getChatData();
    chat->clear();
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto line = std::make_unique<fightNS::ChatDataBase>();
        line->senderId = 40001;
        line->senderName = "talker";
        line->content = std::to_string(i) + lineText();
        chat->addWorldLine(std::move(line));
    }
    cocos2d::Scene* scene = cocos2d::Scene::create();
    scene->retain();
    for (auto _ : state) {
        if (fightNS::CharUIMediator::open(scene) == nullptr) state.SkipWithError("the chat did not open");
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    scene->release();
    chat->clear();
}

BENCHMARK(ChatLineNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenChat)->Arg(31)->Arg(124)->Arg(496)->Unit(benchmark::kMillisecond);

}  // namespace
