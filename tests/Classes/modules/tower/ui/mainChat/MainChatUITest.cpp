// The chat strip: the line it shows and when it changes, the red point, the clipping to its
// band and where the loudspeaker opens the chat window.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChatNotify.pb.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "core/GameApp.h"
#include "engine/ClippingNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "game/ChatData.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/mainChat/MainChatUIMediator.h"
#include "support/HolderRows.h"
#include "support/ScreenFixture.h"
#include "../../TownTestSupport.h"

namespace {

using fightNS::MainChatUIMediator;

// SetUp gives the player kOwnId, and every received line in these tests goes out under kAnnId. The
// two must stay different, or those lines would count as the player's own.
constexpr uint64_t kOwnId = 9001, kAnnId = 40001;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::ChatData* store() { return fightNS::GameServerData::getInstance()->getChatData(); }

// Feeds a chat notice in as message 25, straight through ServerTool with no server involved. The
// tests check the strip right after the call without running a frame, so handling has to finish
// inside sendMsg. The notice lives on this stack frame and is gone once the call returns. Type 0
// is shown with the "[W]" tag and type 2 with "[P]".
void receive(uint32_t type, uint64_t sender, const char* name, const std::string& content) {
    ChatNotify n;
    n.set_chattype(type);
    n.set_senderid(sender);
    n.set_sendername(name);
    n.set_chatcontent(content);
    n.set_viplv(0);
    ServerTool::getInstance()->sendMsg(25, &n);
}

// Holds one strip on a plain node in the test scene, with known texts, glyph widths and player
// identity. The strip is built by make() and not in SetUp, so a test can choose whether chat lines
// arrive before it exists (read from the store) or after (heard as messages). Widths, player,
// store and the town flag are process-wide, so whatever a test changes there has to be put back in
// TearDown.
class MainChatUITest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before the scene is used.
        if (HasFatalFailure()) return;
        savedWidths_ = GameApp::fontWidthCache;
        // Fixed widths keep wrapping independent of the real font: at 10 a letter, the clipping
        // test's 200 letters measure 2000.
        for (int b = 1; b < 128; ++b) GameApp::fontWidthCache[static_cast<unsigned char>(b)] = 10.0f;
        GameApp::fontWidthCache[128] = 20.0f;
        // 53 and 54 become the channel tags and 58 the words after a whisperer's name, so a type 2
        // line from Ann reads "[P]", "Ann tells you:" and then its content.
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(53, "[W]"), towntest::text(54, "[P]"), towntest::text(58, " tells you")});
        savedId_ = me()->getId();
        me()->setId(kOwnId);
        me()->setName("Me");
        // The store outlives each test; a world line left in it would show up in a strip that is
        // expected to start empty.
        store()->clear();
        holder_ = cocos2d::Node::create();
        scene_->addChild(holder_);
    }
    void TearDown() override {
        // The strip goes first, while its holder node, the texts and the scene still exist. The
        // chat window (mediator 1) is released next because several tests leave it open, and the
        // scene itself goes last with the base TearDown.
        strip_.reset();
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        // The battle test clears this flag, and it would carry over into later tests.
        fightNS::GameServerData::getInstance()->inTown = true;
        store()->clear();
        me()->setId(savedId_);
        texts_.reset();
        GameApp::fontWidthCache = savedWidths_;
        ScreenTest::TearDown();
    }
    MainChatUIMediator* make() {
        strip_ = std::make_unique<MainChatUIMediator>();
        strip_->registerTarget(holder_);
        return strip_.get();
    }
    // The texts of the shown line node's labels.
    std::vector<std::string> shownLine() const {
        // Reads only the first child of fontNode and skips children that are not labels. The
        // result is empty when no line is shown, so tests can compare whole lines, tag, name and
        // content, in child order.
        std::vector<std::string> out;
        cocos2d::Node* font = strip_->node("fontNode");
        if (font == nullptr || font->getChildren().empty()) return out;
        for (cocos2d::Node* child : font->getChildren().front()->getChildren())
            if (auto* l = dynamic_cast<cocos2d::Label*>(child)) out.push_back(l->getString());
        return out;
    }
    size_t shownNodes() const { return strip_->node("fontNode")->getChildren().size(); }

    std::map<unsigned char, float> savedWidths_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    uint64_t savedId_ = 0;
    // Not owned here: the scene keeps the node alive once it is added as a child.
    cocos2d::Node* holder_ = nullptr;
    std::unique_ptr<MainChatUIMediator> strip_;
};

TEST_F(MainChatUITest, ItStartsWithTheWorldListsLastLineOrEmpty) {
    make();
    EXPECT_TRUE(shownLine().empty());
    // With no strip alive while the three lines arrive, the next one can only learn of them from
    // the store. Of these it must pick Bob's, the last of type 0.
    strip_.reset();
    receive(0, kAnnId, "Ann", "first");
    receive(2, kAnnId, "Ann", "private");
    receive(0, kAnnId, "Bob", "last world");
    make();
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"[W]", "Bob:", "last world"}));
}

TEST_F(MainChatUITest, EachLineHeardReplacesTheOneBefore) {
    receive(0, kAnnId, "Ann", "world");
    make();
    receive(2, kAnnId, "Ann", "whisper");
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"[P]", "Ann tells you:", "whisper"}));
    // The label check reads only the first node, so the count is what proves the whole earlier
    // line was removed.
    EXPECT_EQ(shownNodes(), 1u);
}

TEST_F(MainChatUITest, ANoticeShowsTheWorldListsLastLine) {
    make();
    receive(2, kAnnId, "Ann", "whisper");
    // This line goes into the store without a message 25, so the strip cannot know of it until 925
    // makes it look. The whisper shown before makes the switch back to the world list visible.
    auto line = std::make_unique<fightNS::ChatDataBase>();
    line->senderName = "Sys";
    line->content = "envelope";
    store()->addWorldLine(std::move(line));
    TMessage::getInstance()->sendMsg(925);
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"[W]", "Sys:", "envelope"}));
}

TEST_F(MainChatUITest, TheOwnLineSentFromTheChatWindowShowsAtOnce) {
    make();
    fightNS::CharUIMediator* chat = fightNS::CharUIMediator::open(scene_);
    ASSERT_NE(chat, nullptr);
    chat->getBox()->setText("hello all");
    // Fires the window's send handler by its selector name. The expectation follows with no frame
    // and no received notice between, so the line has to reach the strip within this call.
    chat->getView()->getDispatcher()->dispatchEventWith("onSend");
    EXPECT_EQ(shownLine(), (std::vector<std::string>{"[W]", "Me:", "hello all"}));
}

struct RedCase {
    const char* name;
    // Travels in the message's pointer argument as the number itself; nothing is ever pointed to,
    // so a handler must not dereference it.
    intptr_t value;
    bool shown;
};

class MainChatRed : public MainChatUITest, public ::testing::WithParamInterface<RedCase> {};

TEST_P(MainChatRed, The923ValueSwitchesTheRedPoint) {
    const RedCase& c = GetParam();
    make();
    cocos2d::Node* red = strip_->node("liaotian_red");
    ASSERT_NE(red, nullptr);
    // Starts from the opposite state, so the check passes only if the handler really set the
    // visibility. The value 2 must hide the point: only 1 shows it, not just any non-zero value.
    red->setVisible(!c.shown);
    TMessage::getInstance()->sendMsg(923, reinterpret_cast<void*>(c.value));
    EXPECT_EQ(red->isVisible(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Values, MainChatRed, ::testing::Values(
    RedCase{"one", 1, true}, RedCase{"zero", 0, false}, RedCase{"other", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainChatUITest, TheLineIsClippedToTheBand) {
    make();
    cocos2d::ClippingNode* clip = strip_->getClip();
    ASSERT_NE(clip, nullptr);
    // The background node serves as the stencil and the clip is not inverted, so only what falls
    // within the background is drawn. The clip must share the background's parent and position for
    // the two to line up.
    EXPECT_EQ(clip->getStencil(), strip_->node("bg"));
    EXPECT_FALSE(clip->isInverted());
    EXPECT_EQ(clip->getPosition(), strip_->node("bg")->getPosition());
    EXPECT_EQ(strip_->node("fontNode")->getParent(), clip);
    EXPECT_EQ(clip->getParent(), strip_->node("bg")->getParent());
    // A long line wraps below the band, where nothing of it shows.
    receive(0, kAnnId, "Ann", std::string(200, 'W'));
    cocos2d::Node* node = strip_->node("fontNode")->getChildren().front();
    EXPECT_GT(node->getContentSize().height, strip_->node("bg")->getContentSize().height);
    // The wrap width is the band's width less 15, which pushes 200 letters onto enough rows to be
    // taller than the band.
    EXPECT_FLOAT_EQ(node->getContentSize().width, strip_->node("bg")->getContentSize().width - 15);
    // Where nothing can be drawn the geometry checks above still count; only the pixel check is
    // left out.
    if (!render()) return;
    const cocos2d::Vec2 below = strip_->node("bg")->convertToWorldSpace(cocos2d::Vec2(0, 0));
    // Samples a row 12 pixels under the band's lower edge, at x offsets 10, 17 and so on up to
    // 297. The step of 7 is smaller than a letter's width of 10, so escaped text would hardly slip
    // between samples.
    for (int x = 10; x < 300; x += 7) EXPECT_TRUE(near(pixel(static_cast<int>(below.x) + x, static_cast<int>(below.y) - 12), 0, 0, 0)) << x;
}

TEST_F(MainChatUITest, TheLoudspeakerOpensTheChatOnTheCitySceneFirstLayer) {
    // holder_ joined the scene earlier but is a plain Node, so the window has to pick by type, not
    // take the first child.
    cocos2d::Layer* layer = cocos2d::Layer::create();
    scene_->addChild(layer);
    make();
    strip_->getView()->getDispatcher()->dispatchEventWith("onLoudSpeakerClick");
    // Passing false only looks the mediator up, so a null here means the click opened nothing.
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getTarget(), layer);
    EXPECT_EQ(chat->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(chat->getChatType(), 0);
}

TEST_F(MainChatUITest, TheLoudspeakerInBattleOpensTheChatOnBattleScreenZero) {
    fightNS::GameServerData::getInstance()->inTown = false;
    make();
    CMediator* battle = fightNS::BattleMediatorManager::getInstance()->getMediator(0, true);
    ASSERT_NE(battle, nullptr);
    // Battle screen 0 needs its target before the click, because the chat window is expected to
    // take that same target.
    battle->registerTarget(holder_);
    strip_->getView()->getDispatcher()->dispatchEventWith("onLoudSpeakerClick");
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getTarget(), holder_);
    // The window hangs on the battle screen's target, so it is released before the battle
    // mediators are.
    fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
}

}  // namespace
