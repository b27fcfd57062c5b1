// Rich-text layout of a 2,000-character announcement (20 FONT spans, 20 BR, so 21 lines) beside
// plain labels of the same 21 lines in the same font, each iteration making the whole block
// anew. The ratio of the two is the cost of the markup: parsing, the font stack and one label
// per span instead of one per line. Labels are measured and rasterised; nothing is drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/PoolManager.h"
#include "modules/common/RichTextNode.h"

namespace {

constexpr int kLines = 21;
constexpr int kCharsPerLine = 2000 / kLines;

std::string lineText(int i) { return std::string(kCharsPerLine, static_cast<char>('a' + i % 26)); }

// One outer FONT as the document's root (the parser takes no text outside an element) holding the
// 20 coloured spans and the last, plain line.
std::string announcement() {
    std::string markup = "<FONT>";
    for (int i = 0; i < kLines; ++i) {
        if (i > 0) markup += "<BR/>";
        if (i < 20)
            markup += "<FONT COLOR=\"20A0F0\">" + lineText(i) + "</FONT>";
        else
            markup += lineText(i);
    }
    return markup + "</FONT>";
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
}

void RichTextLayout(benchmark::State& state) {
    setUp();
    const std::string markup = announcement();
    for (auto _ : state) {
        fightNS::RichTextNode* node = fightNS::RichTextNode::create();
        node->renderHtml(markup.c_str(), static_cast<int>(markup.size()));
        if (node->lines().size() != kLines) state.SkipWithError("the announcement did not parse");
        benchmark::DoNotOptimize(node->getContentSize());
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

void PlainLabels(benchmark::State& state) {
    setUp();
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(lineText(i));
    for (auto _ : state) {
        cocos2d::Node* block = cocos2d::Node::create();
        float y = 0;
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            cocos2d::Label* l = cocos2d::Label::createWithTTF(*it, "DroidSansFallback.ttf", 24);
            l->setTextColor(cocos2d::Color4B(32, 160, 240, 255));
            l->setAnchorPoint(cocos2d::Vec2(0, 0));
            l->setPosition(0, y);
            y += l->getContentSize().height;
            block->addChild(l);
        }
        benchmark::DoNotOptimize(y);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

BENCHMARK(RichTextLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

