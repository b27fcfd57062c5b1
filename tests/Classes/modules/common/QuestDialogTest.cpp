// The quest dialog (town 17) and its conversation over their sample layouts: what 319 shows by
// the quest's state and lines, the reward cells, the taps through TouchInjector, the guide
// hook, accepting and handing in against the local game server, and the quest stamp.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "KitSounds.h"
#include "LocalGameServer.h"
#include "LocalPosts.h"
#include "QuestAcceptRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "comm/Network.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/DialogMVC.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/TaskFinishAnimation.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "modules/tower/ui/task/AcceptTaskMediator.h"
#include "support/NoTownOpenings.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::DialogMediator;

// The array's size comes from its type, so no caller passes a length. strncpy writes at most N - 1
// characters and zero-fills what the text leaves over; the last byte keeps whatever the row
// already held.
template <size_t N>
void put(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
}

// The lines are passed in the order they are spoken: an offer opens with the character, a hand-in
// with the player. An empty line means that side says nothing. With reward left at 0 the box shows
// no reward cells.
tagQuestSet quest(int id, const char* npcLine, const char* playerLine, const char* playerEnd, const char* npcEnd,
                  int reward = 0) {
    tagQuestSet q = tableRow<tagQuestSet>(id);
    q.acceptNpc = 501;
    q.finishNpc = 502;
    put(q.desc, "Bring the ore");
    put(q.acceptText1, npcLine);
    put(q.acceptText2, playerLine);
    put(q.finishText1, playerEnd);
    put(q.finishText2, npcEnd);
    q.rewardId = reward;
    return q;
}
tagNPCSet npc(int id, const char* portrait) {
    tagNPCSet n = tableRow<tagNPCSet>(id);
    put(n.portrait, portrait);
    return n;
}
// The entries keep their positions, so an empty one (item id 0) can be placed on purpose to be
// skipped. The list has to fit the row's own entries array.
tagCommonRewardSet reward(int id, int jobFiltered, std::vector<std::pair<int, int>> entries) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.jobFiltered = jobFiltered;
    r.count = static_cast<int32_t>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        r.entries[i].itemId = entries[i].first;
        r.entries[i].amount = entries[i].second;
    }
    return r;
}
tagItemAttrSet item(int id, const char* icon, int quality) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    put(r.icon, icon);
    r.quality = quality;
    return r;
}
// Every piece gets the same icon and quality, so two of them differ only by id and job, and a test
// on the job filter depends on nothing else.
tagEquipAttrSet equip(int id, int job) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    put(r.icon, "equip_sword.png");
    r.job = job;
    r.quality = 2;
    return r;
}

std::string text(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Quests: 3001 both offer lines, 3002 both hand-in lines, 3003 only the character's offer line,
// 3004 no lines (rewards 71: five entries), 3005 the henchman reward 72. Characters: 501 the
// elder ("npc_elder.png", (150, 110, 200)), 502 the smith ("npc_smith.png", (110, 200, 150)).
// The player is of job 3 ("lunefa").
class QuestDialog : public ScreenTest {
protected:
    // The table rows go in before the dialog is asked for and shown. A failed ASSERT here leaves
    // only this function; the rows already put in are still taken out by TearDown.
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        auto* hub = fightNS::GameServerData::getInstance();
        hub->inTown = true;
        // Job 3 decides two things the tests look at: which player figure stands in the
        // conversation, and that equipment 10001 passes the job filter while 10002 does not.
        hub->getPlayerMyself()->setAttr(fightNS::ATTR_JOB, 3);
        auto& t = *fightNS::GameConfigData::getInstance();
        quests_ = std::make_unique<TableRows<tagQuestSet>>(
            t.m_QuestSet, std::vector<tagQuestSet>{quest(3001, "Welcome", "Happy to help", "", ""),
                                                   quest(3002, "", "", "Here it is", "Well done", 71),
                                                   quest(3003, "Only me", "", "", ""),
                                                   quest(3004, "", "", "", "", 71), quest(3005, "", "", "", "", 72)});
        npcs_ = std::make_unique<TableRows<tagNPCSet>>(
            t.m_NPCSet, std::vector<tagNPCSet>{npc(501, "npc_elder.png"), npc(502, "npc_smith.png")});
        // Row 71 is filtered by job and holds six entries, the first of them empty. For job 3 that
        // leaves 70010, 10001, 70011 and 70012, one more than the box has cells. Row 72 is
        // unfiltered, with a henchman in front of an item.
        rewards_ = std::make_unique<TableRows<tagCommonRewardSet>>(
            t.m_CommonRewardSet,
            std::vector<tagCommonRewardSet>{
                reward(71, 1, {{0, 5}, {10002, 1}, {70010, 1}, {10001, 3}, {70011, 7}, {70012, 2}}),
                reward(72, 0, {{101001, 1}, {70010, 2}})});
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(
            t.m_ItemAttrSet, std::vector<tagItemAttrSet>{item(70010, "item_potion.png", 1), item(70011, "item_gem.png", 2),
                                                         item(70012, "item_scroll.png", 0)});
        equips_ = std::make_unique<TableRows<tagEquipAttrSet>>(t.m_EquipAttrSet,
                                                               std::vector<tagEquipAttrSet>{equip(10001, 3), equip(10002, 2)});
        city_ = cocos2d::Node::create();
        scene_->addChild(city_);
        // The town screen gets its target first; the accepted-quest screen is later expected on
        // this same target.
        town()->getMediator(0, true)->registerTarget(city_);
        dialog_ = dynamic_cast<DialogMediator*>(town()->getMediator(17, true));
        ASSERT_NE(dialog_, nullptr);
        dialog_->registerTarget(city_);
        // The counter lives in a singleton and outlasts a test, so it starts from 0 here for the
        // check that one offer counts as one show.
        fightNS::NewBieManager::getInstance()->m_npcDialogShows = 0;
    }
    // The mediators go first, while the scene and the rows they were filled from still exist. The
    // rows follow after the base teardown, in the reverse of the order they were put in.
    void TearDown() override {
        town()->releaseAll();
        ScreenTest::TearDown();
        equips_.reset();
        items_.reset();
        rewards_.reset();
        npcs_.reset();
        quests_.reset();
    }
    static fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
    // The quest is written into the player's own data before 319 goes out, as the message carries
    // only the address of the id and the state has to be in place already. State 0 is an offer, 1
    // under way, 2 ready to hand in. The 20 frames of 0.02 s give the timelines 0.4 s to run.
    void show(int questId, int state) {
        auto* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
        me->m_mainQuestId = questId;
        me->m_mainQuestState = state;
        TMessage::getInstance()->sendMsg(319, &me->m_mainQuestId);
        frames(20, 0.02f);
    }
    // The box and the conversation are separate views that use some of the same node names, such
    // as npcPic, so box() and talk() are not interchangeable.
    cocos2d::Node* box(const char* name) const { return dialog_->node(name); }
    cocos2d::Node* talk(const char* name) const { return dialog_->getNpcDialog()->node(name); }
    bool boxShown() const { return dialog_->getView()->isVisible(); }
    bool talkShown() const { return dialog_->getNpcDialog()->getView()->isVisible(); }
    // This names the timeline running at this moment, so it has to be read before frames carry the
    // timeline to its end.
    const char* talkTimeline() const {
        return dialog_->getNpcDialog()->getView()->getAnimationManager()->getRunningSequenceName();
    }
    // A tap on the conversation (its whole window is the tap control).
    void tapTalk() {
        tap(480, 320);
        frames(20, 0.02f);
    }
    // The texture cache hands back the same object for the same path, so comparing pointers tells
    // whether a sprite shows this very picture.
    static cocos2d::Texture2D* picture(const char* file) {
        return cocos2d::Director::getInstance()->getTextureCache()->addImage(std::string("ui/BanShen/") + file);
    }
    static cocos2d::Texture2D* textureOf(cocos2d::Node* node) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(node);
        return s ? s->getTexture() : nullptr;
    }
    // Frames packed into one sheet share its texture, so the texture alone would match any of
    // them; the origin of the rectangle tells them apart. A missing frame or a node that is not a
    // sprite counts as not shown.
    static bool showsFrame(cocos2d::Node* node, const char* frame) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(node);
        cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return s && f && s->getTexture() == f->getTexture() && s->getTextureRect().origin == f->getRect().origin;
    }
    bool jobShown(const char* job) const { return talk(job)->isVisible(); }

    // The formula row is put in while the fixture is constructed, before SetUp runs, and stays
    // until the fixture is destroyed, after TearDown.
    TableRows<tagFormulaConstantSet> formula_{fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                              {tableRow<tagFormulaConstantSet>(1)}};
    NoTownOpenings noOpenings_;  // the town screen under the dialog announces nothing
    std::unique_ptr<TableRows<tagQuestSet>> quests_;
    std::unique_ptr<TableRows<tagNPCSet>> npcs_;
    std::unique_ptr<TableRows<tagCommonRewardSet>> rewards_;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    std::unique_ptr<TableRows<tagEquipAttrSet>> equips_;
    cocos2d::Node* city_ = nullptr;
    DialogMediator* dialog_ = nullptr;
    // The posts the tests count: 320 when a conversation starts, 321 when it ends, 918 when
    // accepting removes a guide, and 1230 when a henchman's tips open.
    LocalPosts posts_{{320, 321, 918, 1230}};
};

TEST_F(QuestDialog, AnOfferWithBothLinesTalksCharacterFirstThenThePlayerThenShowsTheBox) {
    KitSounds sounds(build_);
    show(3001, 0);
    EXPECT_EQ(fightNS::NewBieManager::getInstance()->m_npcDialogShows, 1);
    EXPECT_FALSE(boxShown());
    // The start is posted once and carries the quest id. Its counterpart 321 has to wait for the
    // tap that ends the last line.
    ASSERT_EQ(posts_.of(320).size(), 1u);
    EXPECT_EQ(posts_.of(320)[0].value, 3001);
    ASSERT_TRUE(talkShown());
    EXPECT_TRUE(talk("npcNode")->isVisible());
    EXPECT_FALSE(talk("playerNode")->isVisible());
    EXPECT_EQ(text(talk("npcDesc")), "Welcome");
    EXPECT_EQ(textureOf(talk("npcPic")), picture("npc_elder.png"));
    // isVisible reads the node's own flag and not its parents', so the job's figure already counts
    // as shown although playerNode around it is still hidden.
    EXPECT_TRUE(jobShown("lunefa"));
    EXPECT_FALSE(jobShown("belkor"));

    tapTalk();
    EXPECT_EQ(sounds.started("fx/talk"), 1);
    EXPECT_TRUE(talk("playerNode")->isVisible());
    EXPECT_FALSE(talk("npcNode")->isVisible());
    EXPECT_EQ(text(talk("playerDesc")), "Happy to help");
    // The first tap only changes the speaker. An end posted here would bring up the box before the
    // player's line could be read.
    EXPECT_TRUE(posts_.of(321).empty());

    tapTalk();
    EXPECT_EQ(posts_.of(321).size(), 1u);
    EXPECT_FALSE(talkShown());
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(dialog_->isVisiable());
    EXPECT_TRUE(showsFrame(box("acceptPic"), "BigRecTask.png"));
    EXPECT_EQ(text(box("taskDesc")), "Bring the ore");
    EXPECT_EQ(textureOf(box("npcPic")), picture("npc_elder.png"));
}

// 319 is sent by hand instead of through show(), and the tap is made without tapTalk(), because
// the 20 frames each of them runs could finish the timeline before its name is read.
TEST_F(QuestDialog, TheCharacterLineRunsLeftAndThePlayerLineRight) {
    auto* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    me->m_mainQuestId = 3001;
    me->m_mainQuestState = 0;
    TMessage::getInstance()->sendMsg(319, &me->m_mainQuestId);
    EXPECT_STREQ(talkTimeline(), "PlayLeft Timeline");
    tap(480, 320);
    EXPECT_STREQ(talkTimeline(), "PlayRight Timeline");
}

// State 2 takes the finish texts and finishNpc, so the portrait is 502's and not that of 501, who
// offered the quest.
TEST_F(QuestDialog, AHandInWithBothLinesTalksPlayerFirstAndShowsTheHandInCharacter) {
    show(3002, 2);
    ASSERT_TRUE(talkShown());
    EXPECT_TRUE(talk("playerNode")->isVisible());
    EXPECT_FALSE(talk("npcNode")->isVisible());
    EXPECT_EQ(text(talk("playerDesc")), "Here it is");
    // The character's text and portrait are filled in when the conversation opens, before its turn
    // to speak, so they can be checked while npcNode is still hidden.
    EXPECT_EQ(text(talk("npcDesc")), "Well done");
    EXPECT_EQ(textureOf(talk("npcPic")), picture("npc_smith.png"));
    tapTalk();
    EXPECT_TRUE(talk("npcNode")->isVisible());
    EXPECT_FALSE(talk("playerNode")->isVisible());
    EXPECT_TRUE(posts_.of(321).empty());
    tapTalk();
    EXPECT_EQ(posts_.of(321).size(), 1u);
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(showsFrame(box("acceptPic"), "BigFinishTask.png"));
    EXPECT_EQ(textureOf(box("npcPic")), picture("npc_smith.png"));
}

// Quest 3003 has no player line, so the conversation has no second side to turn to and one tap
// both ends it and opens the box.
TEST_F(QuestDialog, OnlyTheCharactersLineEndsOnTheFirstTap) {
    show(3003, 0);
    ASSERT_TRUE(talkShown());
    tapTalk();
    EXPECT_EQ(posts_.of(321).size(), 1u);
    EXPECT_TRUE(boxShown());
}

// Quest 3001 does have both offer lines, which shows that it is the state, and not missing text,
// that skips the conversation here.
TEST_F(QuestDialog, AQuestUnderWayShowsTheBoxAtOnceWithoutItsButton) {
    show(3001, 1);
    EXPECT_TRUE(posts_.of(320).empty());
    EXPECT_TRUE(boxShown());
    EXPECT_FALSE(box("acceptBtn")->isVisible());
    EXPECT_FALSE(box("acceptPic")->isVisible());
    EXPECT_EQ(text(box("taskDesc")), "Bring the ore");
}

// Quest 3004 first fills the description and the cells. 9999 has no row, so the description stays
// as it was, while the cells are cleared rather than left showing 3004's rewards.
TEST_F(QuestDialog, AMissingQuestKeepsThePreviousTextWithEmptyCells) {
    show(3004, 1);
    show(9999, 0);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(text(box("taskDesc")), "Bring the ore");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(dialog_->cellNode("reward%d", n)->isVisible()) << n;
}

TEST_F(QuestDialog, AtMostThreeRewardsSkippingEmptyAndOtherJobsEntries) {
    show(3004, 1);
    auto* c = static_cast<fightNS::DialogController*>(dialog_->getControler());
    // Entry 0 is empty and 10002 is a job-2 piece: the cells take 70010, 10001 and 70011.
    EXPECT_EQ(c->m_cellIds[0], 70010);
    EXPECT_EQ(c->m_cellIds[1], 10001);
    EXPECT_EQ(c->m_cellIds[2], 70011);
    // One icon sprite is held for each filled cell. 70012 would also pass the job filter, but the
    // third cell is already taken.
    EXPECT_EQ(c->m_rewardSprites.size(), 3u);
    EXPECT_FALSE(dialog_->cellNode("num%d", 1)->isVisible());  // a count of 1
    // Cell 2 holds 10001 with an amount of 3. The count is written only for more than one piece,
    // which is why cell 1, with a single 70010, hides its number.
    EXPECT_EQ(text(dialog_->cellNode("num%d", 2)), "x3");
    EXPECT_TRUE(dialog_->cellNode("num%d", 2)->isVisible());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(dialog_->cellNode("Diframe%d", n)->isVisible()) << n;
        EXPECT_TRUE(dialog_->cellNode("frame%d", n)->isVisible()) << n;
        // The icon has to lie one step above its frame, or the frame would cover it.
        EXPECT_EQ(dialog_->cellNode("reward%d", n)->getLocalZOrder(), 100) << n;
        EXPECT_EQ(dialog_->cellNode("frame%d", n)->getLocalZOrder(), 99) << n;
    }
    // Refilled without rewards: every cell empty again, icons back at 0.8.
    show(3001, 1);
    // Quest 3001 has no reward, so cells filled a moment ago for 3004 must not carry over into
    // this showing.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(dialog_->cellNode("reward%d", n)->isVisible()) << n;
        EXPECT_FLOAT_EQ(dialog_->cellNode("reward%d", n)->getScale(), 0.8f) << n;
    }
}

TEST_F(QuestDialog, AHenchmanRewardTapOpensTheHenchmanTips) {
    show(3005, 1);
    // getPosition is relative to the parent, so it is the parent that converts it into the world
    // coordinates a touch uses.
    const cocos2d::Vec2 icon = dialog_->cellNode("reward%d", 1)->getParent()->convertToWorldSpace(
        dialog_->cellNode("reward%d", 1)->getPosition());
    tap(icon.x + 30, icon.y - 30);  // within 32 points each way
    auto* tips = dynamic_cast<fightNS::MercenaryTipsMediator*>(town()->getMediator(91, false));
    ASSERT_NE(tips, nullptr);
    // The tips are put on the dialog's own target, so they belong to the same screen.
    EXPECT_EQ(tips->getTarget(), dialog_->getTarget());
    EXPECT_TRUE(tips->isVisiable());
    // The henchman's id travels in the post, and the tips screen reports the same id as the one it
    // shows.
    ASSERT_EQ(posts_.of(1230).size(), 1u);
    EXPECT_EQ(posts_.of(1230)[0].value, 101001);
    EXPECT_EQ(tips->shownId(), 101001);
}

TEST_F(QuestDialog, AnItemRewardTapOpensItsTipsOverTheTipsNode) {
    show(3004, 1);
    cocos2d::Node* icon = dialog_->cellNode("reward%d", 1);
    const cocos2d::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    tap(at.x - 20, at.y + 20);
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(town()->getMediator(74, false));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTips(), nullptr);
    bool under = false;
    // This climbs from the tips' root node to the top of the tree. Meeting tipsNode on the way
    // proves that the tips hang below it and not somewhere else in the scene.
    for (cocos2d::Node* n = layer->getTips()->uiNode; n; n = n->getParent()) under = under || n == box("tipsNode");
    EXPECT_TRUE(under);
    EXPECT_EQ(box("tipsNode")->getLocalZOrder(), 102);  // the icon's 100 plus 2
}

// A tap counts only when it begins and ends on the same cell. Here it begins on the henchman in
// cell 1 and ends on the item in cell 2, so neither reward's tips may open.
TEST_F(QuestDialog, ATouchFromOneRewardToAnotherOpensNothing) {
    show(3005, 1);
    auto world = [&](int n) {
        cocos2d::Node* icon = dialog_->cellNode("reward%d", n);
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    };
    began(world(1).x, world(1).y);
    ended(world(2).x, world(2).y);
    EXPECT_TRUE(posts_.of(1230).empty());
    // With false, getMediator only looks the screen up and does not create it, so null means that
    // nothing opened it.
    EXPECT_EQ(town()->getMediator(91, false), nullptr);
}

TEST_F(QuestDialog, TheCloseBoxGrowsWhilePressedAndHidesTheBox) {
    show(3001, 1);
    cocos2d::Node* close = box("close");
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    // 125 of 130 points across and 30 of 35 up are just inside the reach, so a narrower touch area
    // would fail here.
    began(at.x - 125, at.y + 30);  // inside the 130 x 35 reach
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    ended(at.x - 125, at.y + 30);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    EXPECT_FALSE(boxShown());
    show(3001, 1);
    // The touch is centred across the box, so only the 40 points of height, more than 35, can rule
    // it out.
    began(at.x, at.y + 40);  // beyond 35 points: not the close box
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    ended(at.x, at.y + 40);
    EXPECT_TRUE(boxShown());
}

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores, and no two cases may share one.
struct GuideCase {
    const char* name;
    bool circle;
};
class QuestDialogGuide : public QuestDialog, public ::testing::WithParamInterface<GuideCase> {};

// Quest 3001 under way hides its accept button, yet the guide still frames it: the guide needs the
// button to exist, not to be visible.
TEST_P(QuestDialogGuide, FramesTheAcceptButtonAndAcceptingRemovesItOnce) {
    show(3001, 1);
    fightNS::GuiPareStruct step;
    step.circle = GetParam().circle;
    step.offset = cocos2d::Vec2(5, -7);
    ASSERT_TRUE(dialog_->ClickButtonGuide(step));
    cocos2d::Node* button = box("acceptBtn");
    // The button's lower left corner in world coordinates. The step's offset is added to it, so
    // the frame starts 5 to the right and 7 below.
    const cocos2d::Vec2 origin = button->convertToWorldSpace(cocos2d::Vec2(0, 0));
    // The step's circle flag picks which of the two overlays is built; the dialog keeps a separate
    // getter for each kind.
    cocos2d::Node* overlay = step.circle ? static_cast<cocos2d::Node*>(dialog_->getGuideLayer())
                                         : static_cast<cocos2d::Node*>(dialog_->getGuideRectLayer());
    ASSERT_NE(overlay, nullptr);
    const cocos2d::Rect framed =
        step.circle ? dialog_->getGuideLayer()->getObRect() : dialog_->getGuideRectLayer()->getObRect();
    EXPECT_FLOAT_EQ(framed.origin.x, origin.x + 5);
    EXPECT_FLOAT_EQ(framed.origin.y, origin.y - 7);
    EXPECT_FLOAT_EQ(framed.size.width, 160);
    EXPECT_EQ(overlay->getLocalZOrder(), 20);
    ASSERT_TRUE(dialog_->ClickButtonGuide(step));  // the one up stays
    EXPECT_EQ(step.circle ? static_cast<cocos2d::Node*>(dialog_->getGuideLayer())
                          : static_cast<cocos2d::Node*>(dialog_->getGuideRectLayer()),
              overlay);
    // Accepting takes the overlay off its parent, which may drop the last reference. This one
    // keeps it alive so that getParent can be read afterwards, and the release at the end gives it
    // back.
    overlay->retain();
    static_cast<fightNS::DialogController*>(dialog_->getControler())->onAcceptClick(nullptr);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(posts_.of(918).size(), 1u);
    // The overlay is gone by now, so a second press has nothing to remove and must not post 918
    // again.
    static_cast<fightNS::DialogController*>(dialog_->getControler())->onAcceptClick(nullptr);
    EXPECT_EQ(posts_.of(918).size(), 1u);
    overlay->release();
}

INSTANTIATE_TEST_SUITE_P(GuideKinds, QuestDialogGuide, ::testing::Values(GuideCase{"mask", true}, GuideCase{"rectangle", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step keeps its default circle flag, so the overlay here is the rectangle.
TEST_F(QuestDialog, AfterAStopNothingIsRemovedAndWithoutTheButtonThereIsNoGuide) {
    show(3001, 1);
    fightNS::GuiPareStruct step;
    ASSERT_TRUE(dialog_->ClickButtonGuide(step));
    fightNS::GuideRectLayer* overlay = dialog_->getGuideRectLayer();
    // After 369 the dialog no longer acts on the guide: accepting leaves the overlay in the scene
    // and posts no 918.
    TMessage::getInstance()->sendMsg(369, nullptr);
    static_cast<fightNS::DialogController*>(dialog_->getControler())->onAcceptClick(nullptr);
    EXPECT_NE(overlay->getParent(), nullptr);
    EXPECT_TRUE(posts_.of(918).empty());
    // Without an accept button there is nothing to measure a frame from, so the guide reports
    // false.
    dialog_->getView()->removeNameNode("acceptBtn");
    EXPECT_FALSE(dialog_->ClickButtonGuide(step));
}

TEST_F(QuestDialog, TheBoxShowsThePortraitAndRewardCells) {
    if (!drawing()) GTEST_SKIP() << "drawing is off";
    show(3004, 1);
    ASSERT_TRUE(render());
    savePicture("quest_dialog");
    // Below the character's name written across the portrait's middle.
    const cocos2d::Vec2 portrait = centreOf(box("npcPic")) - cocos2d::Vec2(0, 80);
    // The expected colour is that of the elder's sample portrait, so this also shows that the
    // right picture was drawn and not just that something was.
    EXPECT_TRUE(near(pixel(static_cast<int>(portrait.x), static_cast<int>(portrait.y)), 150, 110, 200));
    const cocos2d::Vec2 potion = centreOf(dialog_->cellNode("reward%d", 1));
    // Cell 1 holds 70010, whose icon is the potion; the sample is taken at the icon's centre.
    EXPECT_TRUE(near(pixel(static_cast<int>(potion.x), static_cast<int>(potion.y)), 200, 40, 40));
}

// ---------------------------------------------------------------- against the server

// The quest dialog with the endpoint linked to a local game server (the login gate opened by
// hand: the server answers quests without a login).
class QuestDialogServer : public OverLocalServer<QuestDialog> {
protected:
    // A fatal assertion in the base SetUp returns only from that function, so it has to be asked
    // about here before going on. The observer captures this fixture, which is why TearDown clears
    // it before anything else.
    void SetUp() override {
        OverLocalServer<QuestDialog>::SetUp();
        if (HasFatalFailure()) return;
        VAzoChannel::setObserver([this](const VAzoChannel::Record& r) { records_.push_back(r); });
    }
    void TearDown() override {
        VAzoChannel::setObserver(nullptr);
        OverLocalServer<QuestDialog>::TearDown();
    }
    // The server's list holds 3004 finished, as the dialog that hands it in shows it.
    void setResults(uint32_t accept, uint32_t finish) {
        // Result 0 is a success and any other value used here a refusal. The quest is listed in
        // state 2, so a hand-in finds it finished on the server too.
        PlayerWorld w;
        w.quests = {{3004, 2, 0}};
        w.questAcceptResult = accept;
        w.questFinishResult = finish;
        server_.playerWorld().setWorld(w);
    }
    void pressAccept() {
        const cocos2d::Vec2 at = centreOf(box("acceptBtn"));
        tap(at.x, at.y);
    }
    // The matches come out in the order they were recorded, which lets a test address a quest's
    // item events by index.
    std::vector<VAzoChannel::Record> of(const std::string& type) const {
        std::vector<VAzoChannel::Record> out;
        for (const auto& r : records_)
            if (r.at("type") == type) out.push_back(r);
        return out;
    }

    std::vector<VAzoChannel::Record> records_;
};

TEST_F(QuestDialogServer, AcceptingSendsTheQuestShowsTheAcceptedScreenAndAnyAnswerHidesTheBox) {
    KitSounds sounds(build_);
    // An accept result of 5 is a refusal, the harder case for the claim that any answer hides the
    // box.
    setResults(5, 0);
    show(3004, 0);
    ASSERT_TRUE(boxShown());
    pressAccept();
    EXPECT_EQ(sounds.started("fx/talk"), 1);
    ASSERT_EQ(of("4").size(), 1u);
    EXPECT_EQ(of("4")[0].at("nodeTag"), "TASK");
    EXPECT_EQ(of("4")[0].at("subTag"), "ACCEPT");
    // The accepted screen is looked up right after the press, before the test waits for the
    // request to arrive, so it must open without the server's word.
    auto* accepted = dynamic_cast<fightNS::AcceptTaskMediator*>(town()->getMediator(136, false));
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->getTarget(), town()->getMediator(0, false)->getTarget());
    EXPECT_TRUE(accepted->isVisiable());
    // Requests cross a real link, so the test waits for the arrival instead of counting a fixed
    // number of frames.
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(92).empty(); }));
    QuestAcceptRequest sent;
    ASSERT_TRUE(sent.ParseFromString(server_.receivedWithId(92)[0].body));
    EXPECT_EQ(sent.id(), 3004u);
    EXPECT_TRUE(pump([this] { return !boxShown(); })) << "a refused accept still hides the box";
}

TEST_F(QuestDialogServer, HandingInReportsEachRewardAndOnlyASuccessHidesTheBox) {
    setResults(0, 11);
    // The recorder listens for 95, the answer to hand-in request 94, from before the press, so
    // that the refusal cannot slip by unheard.
    DispatchRecorder heard;
    heard.listen(95);
    show(3004, 2);
    ASSERT_TRUE(boxShown());
    pressAccept();
    ASSERT_EQ(of("4").size(), 1u);
    EXPECT_EQ(of("4")[0].at("subTag"), "END");
    // Reward 71's five non-empty entries, each an item event of the quest.
    const auto items = of("21");
    // The report covers more than the box shows: neither the job filter nor the limit of three
    // cells applies, so 10002, a job 2 piece, is the first event and 70012 the last.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].at("itemId"), "10002");
    EXPECT_EQ(items[4].at("itemId"), "70012");
    EXPECT_EQ(items[4].at("itemCount"), "2");
    EXPECT_EQ(items[4].at("itemType"), "ITEM");
    EXPECT_EQ(items[4].at("reason"), "TASK_REWARD");
    EXPECT_EQ(items[4].at("levelId"), "3004");
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(94).empty(); }));
    QuestFinishRequest sent;
    ASSERT_TRUE(sent.ParseFromString(server_.receivedWithId(94)[0].body));
    EXPECT_EQ(sent.id(), 3004u);
    // The refusal has come (on a loaded machine it may take more than a few frames), and the
    // hand-in is open to a press again.
    ASSERT_TRUE(pump([&] { return !heard.withId(95).empty(); }));
    // These frames come after the refusal has arrived, so a box that wrongly hid on it would have
    // had time to do so.
    frames(30);
    EXPECT_TRUE(boxShown()) << "a refused hand-in keeps the box";

    // The same box is pressed again, now with a success as the answer. This shows both that the
    // refusal left the button usable and that a success closes the box.
    setResults(0, 0);
    pressAccept();
    EXPECT_TRUE(pump([this] { return !boxShown(); }));
}

// A hand-in is paid its reward: a second press before the answer sends nothing; a refusal, or
// the hand-in's report after a drop, leaves the button usable again.
TEST_F(QuestDialogServer, ASecondHandInBeforeTheAnswerSendsNothing) {
    // A refusal keeps the box open, so the button is still there for the second press.
    setResults(0, 11);
    DispatchRecorder heard;
    heard.listen(95);
    for (const SecondTapCase& c : kSecondTapCases) {
        SCOPED_TRACE(c.name);
        // The mode tells the server how to treat the first hand-in of this case, for instance
        // whether it gets an answer at all.
        server_.playerWorld().setMode(94, firstTapMode(c.after));
        show(3004, 2);
        ASSERT_TRUE(boxShown());
        // The server's count and the recorder's list run on through the loop, so each case
        // compares against its own starting numbers.
        const size_t before = sent(94);
        const size_t answers = heard.withId(95).size();
        pressAccept();
        // The first request has to have arrived before the second press; otherwise the later count
        // could not tell which press sent what.
        ASSERT_TRUE(pump([&] { return sent(94) == before + 1; }));
        if (c.after == SecondTapAfter::Refusal) {
            // In the refusal case the second press has to come after the answer, as it is the
            // answer that opens the button again.
            ASSERT_TRUE(pump([&] { return heard.withId(95).size() > answers; }));
        }
        reportIfDropped(c.after, 94);
        pressAccept();
        // A request that was not sent looks the same as one still on its way, so the count is
        // taken only after this call.
        flushed();
        EXPECT_EQ(sent(94), before + c.sentAfterTwo);
        // The next case's box starts with nothing out: the refusals are in, what is withheld is
        // superseded.
        if (c.after == SecondTapAfter::Refusal) {
            // Both presses were sent in this case, so two refusals are due. Waiting for the second
            // keeps it from arriving in the next case and being taken for that one's answer.
            ASSERT_TRUE(pump([&] { return heard.withId(95).size() == answers + 2; }));
        } else {
            // The other cases may leave a hand-in without an answer, which would keep the button
            // locked for the next case. Reporting it superseded settles it.
            reportNoAnswer(94, fightNS::HeldRequests::Fate::Superseded);
        }
    }
}

// ---------------------------------------------------------------- the stamp

class QuestStamp : public ScreenTest {};

// The checks follow the clock: after 0.1 s the scale has gone from 2.0 to 1.5, and 0.05 s later it
// is 0.8 at full opacity. Three shakes of 0.02 s each follow, then the stamp stays a while and
// fades.
TEST_F(QuestStamp, StampsShakesAndFadesOnTheClockAndRestartsOnASecondPlay) {
    KitSounds sounds(build_);
    fightNS::TaskFinishAnimation* stamp = fightNS::TaskFinishAnimation::create();
    scene_->addChild(stamp);
    cocos2d::Sprite* s = stamp->getStamp();
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_FLOAT_EQ(s->getPositionX(), 480);
    stamp->play();
    EXPECT_EQ(sounds.started("fx/taskdone"), 1);
    EXPECT_FLOAT_EQ(s->getScale(), 2.0f);
    EXPECT_EQ(s->getOpacity(), 122);
    // An interval action spends its first update on starting its clock, so a frame of no length is
    // given to it and the next one counts in full.
    frame(0.0f);
    frame(0.1f);
    EXPECT_NEAR(s->getScale(), 1.5f, 0.01f);
    frame(0.05f);
    EXPECT_NEAR(s->getScale(), 0.8f, 0.01f);
    EXPECT_EQ(s->getOpacity(), 255);
    frame(0.02f);
    // The first shake moves the stamp by 12 to the left and down, 480 to 468, and the second puts
    // it 8 beyond its resting place on the other side, at 488. The third brings it back.
    EXPECT_NEAR(s->getPositionX(), 468, 0.01f);
    EXPECT_NEAR(s->getPositionY(), 308, 0.01f);
    frame(0.02f);
    EXPECT_NEAR(s->getPositionX(), 488, 0.01f);
    EXPECT_NEAR(s->getPositionY(), 328, 0.01f);
    frame(0.02f);
    EXPECT_NEAR(s->getPositionX(), 480, 0.01f);
    frame(1.0f);
    // One second after the shakes the stamp can still be seen; a further 1.01 s takes it past the
    // end of the fade.
    EXPECT_GT(s->getOpacity(), 0);
    frame(1.01f);
    EXPECT_EQ(s->getOpacity(), 0);

    // A second play sets the starting scale and opacity at once, before any frame runs, and sounds
    // again, so nothing of the finished run is left over.
    stamp->play();
    EXPECT_FLOAT_EQ(s->getScale(), 2.0f);
    EXPECT_EQ(s->getOpacity(), 122);
    EXPECT_EQ(sounds.started("fx/taskdone"), 2);
}

}  // namespace
