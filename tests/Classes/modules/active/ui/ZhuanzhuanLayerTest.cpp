// The prize-pool wheel tab over the local HTTP server: what the configuration and pool replies
// fill, the replies it passes over or refuses, its touches, buttons and records panel.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../common/KitLog.h"
#include "AizhuanzhuanConfig.pb.h"
#include "AttrIdDefine.h"
#include "LocalHttpServer.h"
#include "WheelSite.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ui/ZhuanzhuanDialog.h"
#include "modules/active/ui/ZhuanzhuanLayer.h"
#include "modules/active/ui/ZhuanzhuanRecordLayer.h"
#include "modules/common/IconManager.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

using fightNS::ZhuanzhuanLayer;

namespace {

// The log tag the wheel's lines share with the engine's own, which is why wheelLines() has to
// filter by text as well.
constexpr const char* kTag = "cocos2d-x debug info";
constexpr unsigned kTipsLayer = 74;
constexpr uint32_t kGrand = 89999, kFragment = 70010, kScroll = 70011, kBox = 70030, kGem = 91000;
// Ids for the odd cases: kNoRow is missing from kItems, kNoFrame has a row whose icon names no
// existing frame, and kPetItem has an ordinary row and picture but opens no tip.
constexpr uint32_t kNoRow = 77777, kNoFrame = 70040, kPetItem = 105001;

// One row for the item table: SetUp copies the id and the icon's frame name into a tagItemAttrSet,
// which is where a prize's picture is looked up.
struct ItemRow {
    uint32_t id;
    const char* icon;
};
const ItemRow kItems[] = {{kGrand, "item_potion.png"}, {kFragment, "item_fragment.png"}, {kScroll, "item_scroll.png"},
                          {kBox, "item_box.png"},      {kGem, "item_gem.png"},            {kNoFrame, "no_such_frame.png"},
                          {kPetItem, "item_box.png"}};

struct Prize {
    uint32_t id, num;
};

// A whole configuration: 12-20 to 1-3, pool percentages 10, 20 and 50, the grand prize (two
// potions) and `rand` further prizes, full scale `pointMax`.
AizhuanzhuanConfig configWith(const std::vector<Prize>& rand, uint32_t pointMax = 100) {
    // Every test configuration starts here, so the literals in the checks (12, 20, "10%", "x2")
    // come from these calls. An empty `rand` still leaves the grand prize, which fills the first
    // icon.
    AizhuanzhuanConfig c;
    c.set_start_year(2026), c.set_start_month(12), c.set_start_day(20);
    c.set_end_year(2027), c.set_end_month(1), c.set_end_day(3);
    c.set_open_level(1), c.set_diamond_cost(28), c.set_raffle_item_id(0), c.set_raffle_item_cost(0);
    c.set_diamond_inc(0), c.set_diamond_additional(0), c.set_pool_min_diamond(0), c.set_half_hour_limit(0);
    c.set_diamond_reward_percent_1(10), c.set_diamond_reward_percent_2(20), c.set_diamond_reward_percent_3(50);
    c.set_diamond_reward_rate_1(1), c.set_diamond_reward_rate_2(2), c.set_diamond_reward_rate_3(3);
    c.set_item_reward_id(kGrand), c.set_item_reward_num(2);
    for (const Prize& p : rand) {
        auto* r = c.add_rand_list();
        r->set_id(p.id), r->set_num(p.num), r->set_rate(5);
    }
    c.set_point_max(pointMax), c.set_id(9);
    return c;
}

// Compares exactly, without a tolerance. That holds because both rects come from frames cut from
// the same sheet data, not from separate calculations.
bool sameRect(const cocos2d::Rect& a, const cocos2d::Rect& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

LocalHttpServer::Reply body(const std::string& text) {
    LocalHttpServer::Reply r;
    r.body = text;
    return r;
}

// `json` padded with blanks after its end to exactly `size` bytes.
std::string paddedTo(std::string json, size_t size) {
    // Blanks after the end of a JSON text are insignificant, so the padded reply parses like the
    // short one. A text already longer than `size` comes back uncut, so callers check its length
    // first.
    if (json.size() < size) json.append(size - json.size(), ' ');
    return json;
}

}  // namespace

// Runs the tab against a local HTTP server. SetUp points the shared wheel host and port at it and
// fills the item table; a test then publishes its replies with serve() or serveConfig() and calls
// open(), after which the tab's nodes, the log and the recorded requests can be checked. The
// replies must be published before open(), because the tab asks for them as it opens.
class WheelTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here; otherwise the rest would run without a scene.
        if (HasFatalFailure()) return;
        resetShared();
        ASSERT_TRUE(server_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        // `s` refers to the shared settings, so the copy has to be taken before the host and port
        // are overwritten. TearDown writes it back.
        saved_ = s;
        s.wheelHost = "127.0.0.1";
        s.wheelPort = server_.port();
        std::vector<tagItemAttrSet> rows;
        for (const ItemRow& i : kItems) {
            tagItemAttrSet row = tableRow<tagItemAttrSet>(static_cast<int32_t>(i.id));
            // Copies at most one character less than the field holds, leaving its last byte as
            // tableRow() made it.
            std::strncpy(row.icon, i.icon, sizeof(row.icon) - 1);
            rows.push_back(row);
        }
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(fightNS::GameConfigData::getInstance()->m_ItemAttrSet, rows);
        savedHappy_ = me()->getAttr(fightNS::ATTR_HAPPY_VALUE);
        me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 0);
    }
    void TearDown() override {
        // The tips, the scene's children and one frame come first, while the item rows, the
        // settings and the server still exist. Taking those away earlier would pull them from
        // under a tab that is still alive.
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(kTipsLayer);
        if (scene_ != nullptr) scene_->removeAllChildren();
        frame(0);
        me()->setAttr(fightNS::ATTR_HAPPY_VALUE, savedHappy_);
        items_.reset();
        fightNS::HttpServiceSettings::get() = saved_;
        server_.stop();
        resetShared();
        ScreenTest::TearDown();
    }
    // These variables belong to the namespace, not to a tab, so a reply, a pressed node or a scale
    // left by one test would be seen by the next. SetUp and TearDown both clear them.
    static void resetShared() {
        std::memset(fightNS::buff, 0, sizeof fightNS::buff);
        fightNS::len = 0;
        fightNS::s_touchedNode = nullptr;
        fightNS::s_originScale = 1.0f;
    }
    // The tips layer holds the item tip panels.
    static bool tipsShown() { return fightNS::TowerMediatorManager::getInstance()->getMediator(kTipsLayer, false) != nullptr; }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    // The first reply answers the configuration request, the second the pool request. The default
    // pool "{}" is valid JSON without a pool, so it neither changes the label nor logs a line.
    void serve(const LocalHttpServer::Reply& config, const LocalHttpServer::Reply& pool = body("{}")) {
        publishWheelSite(server_, {config, pool});
    }
    void serveConfig(const AizhuanzhuanConfig& c) { serve(body(wheelConfigJson(c.SerializeAsString()))); }

    // Adds the new tab to the scene without removing an earlier one; tests that loop over cases do
    // that themselves. The result is null if the tab could not be created, so callers assert on it
    // first.
    ZhuanzhuanLayer* open(bool dtd = false) {
        ZhuanzhuanLayer* tab = ZhuanzhuanLayer::create(dtd);
        if (tab != nullptr) scene_->addChild(tab);
        frame();
        return tab;
    }
    static std::string label(ZhuanzhuanLayer* tab, const std::string& name) {
        auto* l = dynamic_cast<cocos2d::Label*>(tab->node(name));
        // A missing node, or one that is no label, gives a text no check expects, so the test
        // fails with a readable message and not by a null pointer.
        return l != nullptr ? l->getString() : "<none>";
    }
    static cocos2d::Sprite* icon(ZhuanzhuanLayer* tab, int i) {
        return dynamic_cast<cocos2d::Sprite*>(tab->node("little_icon" + std::to_string(i)));
    }
    // Reads the first label among the icon's children and gives an empty text if there is none,
    // which is how an unfilled icon is recognised. The sprite itself must not be null.
    static std::string countOf(cocos2d::Sprite* s) {
        for (cocos2d::Node* child : s->getChildren())
            if (auto* l = dynamic_cast<cocos2d::Label*>(child)) return l->getString();
        return "";
    }
    static bool shows(cocos2d::Sprite* s, const char* frameName) {
        fightNS::IconManager::getInstance()->getSpriteFrameByName(frameName);  // loads the sheets
        cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        cocos2d::SpriteFrame* shown = s != nullptr ? s->getSpriteFrame() : nullptr;
        // The rect alone could match a frame of another sheet at the same place, so the texture's
        // file name has to agree too. A null sprite or an unknown frame name counts as not shown.
        return f != nullptr && shown != nullptr && sameRect(shown->getRect(), f->getRect()) &&
               shown->getTextureFilename() == f->getTextureFilename();
    }
    // The tab's GUILayer is a direct child. Tests use its dispatcher to send a button's event by
    // name, without a touch at the button's place.
    static GUILayer* viewOf(cocos2d::Node* owner) {
        for (cocos2d::Node* child : owner->getChildren())
            if (auto* v = dynamic_cast<GUILayer*>(child)) return v;
        return nullptr;
    }
    // Looks at direct children of the scene and not deeper, in the scene's child order. Prompts
    // and record panels are added there beside the tab, not inside it.
    template <class T>
    std::vector<T*> inScene() const {
        std::vector<T*> found;
        for (cocos2d::Node* child : scene_->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    // The debug lines but the icon lookups' trace.
    // The wheel's lines under the engine's tag: not the frame lookups, nor the lines of an
    // activity download an earlier test started, whose retries go on beside this test.
    static std::vector<std::string> wheelLines() {
        std::vector<std::string> out;
        // rfind(text, 0) can match at position 0 alone, so a result other than 0 means the line
        // does not begin with that text.
        for (const KitLog::Line& l : KitLog::lines())
            if (l.tag == kTag && l.text.rfind("getSpriteFrameById", 0) != 0 && l.text.rfind("activity file:", 0) != 0)
                out.push_back(l.text);
        return out;
    }
    // The address as the tab logs it, without a scheme. Flag 4 asks for the configuration and flag
    // 1 for the pool.
    std::string url(int flag) const {
        return "127.0.0.1:" + std::to_string(server_.port()) + "/cgi-bin/cgi_game_zhuanzhuan_get_prize_pool?query_flag=" +
               std::to_string(flag);
    }

    LocalHttpServer server_;
    KitLog log_;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    fightNS::HttpServiceSettings saved_;
    // Kept as a double because a happy value may have a fraction, as the 37.9 used below does.
    double savedHappy_ = 0;
};

TEST_F(WheelTab, AsksForTheConfigurationThenThePool) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open(true);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isDTD());
    // Two requests to the same path, told apart by their query. Their order counts, since serve()
    // publishes its replies in that same order.
    const std::vector<LocalHttpServer::Request> asked = server_.requestsFor(kWheelPath);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].query, "query_flag=4");
    EXPECT_EQ(asked[1].query, "query_flag=1");
}

TEST_F(WheelTab, TheConfigurationFillsDatesPercentagesAndDiamondIcons) {
    serveConfig(configWith({{kFragment, 5}, {kScroll, 1}}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    const std::pair<const char*, const char*> texts[] = {{"mon", "12"},      {"day", "20"},       {"mon1", "1"},
                                                         {"day1", "3"},      {"percent1", "10%"}, {"percent2", "20%"},
                                                         {"percent3", "50%"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(label(tab, name), text) << name;
    // Id 87300 gives the diamond's frame, which all three Icon nodes must show. Rects are
    // compared, so it does not matter whether the nodes share the frame object.
    cocos2d::SpriteFrame* diamond = fightNS::IconManager::getInstance()->getSpriteFrameById(87300);
    for (int i = 1; i <= 3; ++i) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(tab->node("Icon" + std::to_string(i)));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(sameRect(s->getSpriteFrame()->getRect(), diamond->getRect())) << i;
    }
    EXPECT_EQ(tab->wheelConfig().rand_list_size(), 2);
    EXPECT_TRUE(wheelLines().empty());
}

// The grand prize and the further prizes in order; icons past the list keep the layout's.
TEST_F(WheelTab, PrizesFillTheirIconsAndCountsAndTheRestStay) {
    struct Slot {
        int tag;
        const char* frame;  // null: the layout's
        const char* count;
    };
    // One entry for each of the five icons: the grand prize, the two further prizes, and two left
    // over. The -1 of the last two is not compared, because a null frame sends the loop to the
    // layout's own tag and rect.
    const Slot expected[] = {{static_cast<int>(kGrand), "item_potion.png", "x2"},
                             {static_cast<int>(kFragment), "item_fragment.png", "x5"},
                             {static_cast<int>(kScroll), "item_scroll.png", "x1"},
                             {-1, nullptr, ""},
                             {-1, nullptr, ""}};
    serve(body("nothing"));  // a tab as the layout has it
    ZhuanzhuanLayer* plain = open();
    ASSERT_NE(plain, nullptr);
    // Rects, not frames: the next tab replaces this one and its frames go with it.
    std::vector<cocos2d::Rect> layoutRects;
    std::vector<int> layoutTags;
    for (int i = 1; i <= 5; ++i) layoutRects.push_back(icon(plain, i)->getSpriteFrame()->getRect()), layoutTags.push_back(icon(plain, i)->getTag());

    serveConfig(configWith({{kFragment, 5}, {kScroll, 1}}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const Slot& e = expected[i - 1];
        cocos2d::Sprite* s = icon(tab, i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(countOf(s), e.count);
        if (e.frame == nullptr) {
            EXPECT_EQ(s->getTag(), layoutTags[static_cast<size_t>(i - 1)]);
            EXPECT_TRUE(sameRect(s->getSpriteFrame()->getRect(), layoutRects[static_cast<size_t>(i - 1)]));
            EXPECT_EQ(s->getChildrenCount(), 0u);
            continue;
        }
        EXPECT_EQ(s->getTag(), e.tag);
        EXPECT_TRUE(shows(s, e.frame));
    }
}

// Drawn, each prize shows its own frame's colour.
TEST_F(WheelTab, ThePrizesAreDrawnWithTheirFrames) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    serveConfig(configWith({{kFragment, 5}, {kScroll, 1}}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(render());
    savePicture("wheel_tab");
    // The colour expected at the centre of each icon, matched by near() and not exactly. Checking
    // pixels also catches a sprite that holds the right frame but is hidden or covered.
    const struct {
        int icon;
        int r, g, b;
    } cases[] = {{1, 200, 40, 40}, {2, 120, 200, 40}, {3, 40, 200, 200}};
    for (const auto& c : cases) {
        const cocos2d::Vec2 at = centreOf(icon(tab, c.icon));
        EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), c.r, c.g, c.b)) << c.icon;
    }
}

// The count sits at the icon's bottom-right corner, below it by half its height.
TEST_F(WheelTab, ANewCountLabelHangsBelowTheIconsRightEdge) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    cocos2d::Sprite* s = icon(tab, 1);
    ASSERT_NE(s, nullptr);
    // The configuration has no further prizes but does have the grand prize, so the first icon
    // must have gained exactly one child, its count.
    ASSERT_EQ(s->getChildrenCount(), 1u);
    auto* count = dynamic_cast<cocos2d::Label*>(s->getChildren().front());
    ASSERT_NE(count, nullptr);
    const cocos2d::Size size = s->getContentSize();
    EXPECT_EQ(count->getAnchorPoint(), cocos2d::Vec2(1, 0));
    EXPECT_FLOAT_EQ(count->getPosition().x, size.width);
    // A child's position counts from its parent's bottom-left corner, so a negative y lies below
    // the icon: one 80 high puts the label at -40. The anchor (1, 0) makes the label's right edge
    // end at the icon's.
    EXPECT_FLOAT_EQ(count->getPosition().y, -size.height / 2);
}

TEST_F(WheelTab, PrizesWithoutARowOrFrameKeepTheLayoutsPicture) {
    serve(body("nothing"));
    ZhuanzhuanLayer* plain = open();
    ASSERT_NE(plain, nullptr);
    const cocos2d::Rect layoutRect2 = icon(plain, 2)->getSpriteFrame()->getRect();
    const int layoutTag2 = icon(plain, 2)->getTag();
    const cocos2d::Rect layoutRect3 = icon(plain, 3)->getSpriteFrame()->getRect();

    // Two different gaps. Without an item row the icon keeps its tag and picture and gets no
    // count; with a row but no such frame just the picture stays, while the tag and the count are
    // set.
    serveConfig(configWith({{kNoRow, 4}, {kNoFrame, 6}}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(icon(tab, 2)->getTag(), layoutTag2) << "no row: the icon as it was";
    EXPECT_TRUE(sameRect(icon(tab, 2)->getSpriteFrame()->getRect(), layoutRect2));
    EXPECT_EQ(countOf(icon(tab, 2)), "");
    EXPECT_EQ(icon(tab, 3)->getTag(), static_cast<int>(kNoFrame)) << "a row without its frame still names the prize";
    EXPECT_TRUE(sameRect(icon(tab, 3)->getSpriteFrame()->getRect(), layoutRect3));
    EXPECT_EQ(countOf(icon(tab, 3)), "x6");
}

// The happy value as a whole percentage and the bar's height against the full scale.
TEST_F(WheelTab, HappyValueShowsAsPercentAndBarScale) {
    struct Case {
        double happy;
        uint32_t pointMax;
        const char* text;
        float scale;
    };
    // The text is cut, not rounded, so 37.9 reads 37%, while the bar keeps the fraction: 37.9 /
    // 100 = 0.379. The text ignores the full scale, as 25 of 200 still reads 25% with a bar of
    // 0.125. The bar is not capped either: 150 / 50 gives 3.0.
    const Case cases[] = {{37.9, 100, "37%", 0.379f}, {0, 100, "0%", 0.0f}, {150, 50, "150%", 3.0f}, {25, 200, "25%", 0.125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        me()->setAttr(fightNS::ATTR_HAPPY_VALUE, c.happy);
        serveConfig(configWith({}, c.pointMax));
        ZhuanzhuanLayer* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(label(tab, "percentLabel"), c.text);
        EXPECT_NEAR(tab->node("loading")->getScaleY(), c.scale, 1e-5f);
        tab->removeFromParent();
    }
}

TEST_F(WheelTab, ThePoolShowsAllItsDigits) {
    // Five thousand million does not fit 32 bits, whose largest value is 4294967295, so a narrower
    // type anywhere between the reply and the label would show another number.
    serve(body("{}"), body("{\"prize_pool\":5000000000}"));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(label(tab, "Dia_num"), "5000000000");
    EXPECT_EQ(tab->prizePool(), 5000000000ull);
}

// The replies published for ./run read as a whole configuration and pool.
TEST_F(WheelTab, TheRunsRepliesFillTheTab) {
    publishWheelSite(server_, runWheelReplies());
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    const std::pair<const char*, const char*> texts[] = {{"mon", "12"}, {"day", "20"},       {"mon1", "1"},
                                                         {"day1", "3"}, {"percent1", "10%"}, {"percent3", "50%"},
                                                         {"Dia_num", "5000000000"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(label(tab, name), text) << name;
    const int tags[] = {static_cast<int>(kGrand), static_cast<int>(kFragment), static_cast<int>(kScroll)};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(icon(tab, i)->getTag(), tags[i - 1]) << i;
    EXPECT_TRUE(wheelLines().empty());
}

// Pool replies of another shape leave the pool as the layout shows it, silently.
TEST_F(WheelTab, PoolRepliesOfAnotherShapeChangeNothing) {
    serve(body("nothing"), body("nothing"));
    ZhuanzhuanLayer* plain = open();
    ASSERT_NE(plain, nullptr);
    // The layout's text is read from a tab whose replies are no JSON and therefore fill nothing.
    // The cases compare against it, so the test does not depend on what the layout holds.
    const std::string layoutText = label(plain, "Dia_num");
    plain->removeFromParent();
    // A string, a negative number, a fraction, an array and a missing key: each is valid JSON but
    // none is an unsigned whole number under prize_pool.
    for (const char* reply : {"{\"prize_pool\":\"12\"}", "{\"prize_pool\":-5}", "{\"prize_pool\":1.5}", "[12]", "{}"}) {
        SCOPED_TRACE(reply);
        // Drops what the tabs before this one logged, so that the check for silence sees this case
        // alone.
        KitLog::clear();
        serve(body("{}"), body(reply));
        ZhuanzhuanLayer* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(label(tab, "Dia_num"), layoutText);
        EXPECT_EQ(tab->prizePool(), 0u);
        EXPECT_TRUE(wheelLines().empty());
        tab->removeFromParent();
    }
}

// Replies without a string "config_str" leave the tab as it was and log nothing.
TEST_F(WheelTab, ConfigurationRepliesOfAnotherShapeChangeNothingSilently) {
    // Any value but 0 will do: if the tab applied a configuration here, the label would read "40%"
    // and not the layout's "0".
    me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 40);
    for (const char* reply : {"{\"other\":1}", "{\"config_str\":5}", "[\"config_str\"]", "\"text\"", "{}"}) {
        SCOPED_TRACE(reply);
        KitLog::clear();
        serve(body(reply));
        ZhuanzhuanLayer* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(label(tab, "percent1"), "0%");
        EXPECT_EQ(label(tab, "percentLabel"), "0") << "the layout's text, not the happy value";
        EXPECT_EQ(tab->node("loading")->getScaleY(), 1.0f);
        EXPECT_EQ(countOf(icon(tab, 1)), "");
        EXPECT_TRUE(wheelLines().empty());
        tab->removeFromParent();
    }
}

TEST_F(WheelTab, AReplyThatIsNoJsonLogsTheParsersError) {
    serve(body("config_str=abc"), body("{\"prize_pool\":12}"));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    // One line, not two: the pool reply is proper JSON. A configuration that parses but has the
    // wrong shape logs nothing, so the line marks a failed parse.
    EXPECT_EQ(wheelLines(), std::vector<std::string>{"Error: Parser Activity Res Json -- Invalid value."});
    EXPECT_EQ(label(tab, "percent1"), "0%");
    EXPECT_EQ(label(tab, "Dia_num"), "12") << "the pool is asked for all the same";
}

TEST_F(WheelTab, ARefusedConnectionLogsTheUrlAndLeavesTheTabUsable) {
    // Stopped after SetUp has stored the port in the settings, so the tab still connects to that
    // port and is refused. Both requests fail on their own, hence two lines, with flag 4 before
    // flag 1.
    server_.stop();  // nothing listens on its port any more
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(wheelLines(), (std::vector<std::string>{"Error: connect to aizhuanzhuan cgi: url [" + url(4) + "]",
                                                      "Error: connect to aizhuanzhuan cgi: url [" + url(1) + "]"}));
    EXPECT_EQ(label(tab, "percent2"), "0%");
    GUILayer* view = viewOf(tab);
    ASSERT_NE(view, nullptr);
    // The prompt opens although no configuration ever arrived, so the draw button does not depend
    // on either reply.
    view->getDispatcher()->dispatchEventWith("onOneClick");
    EXPECT_EQ(inScene<fightNS::ZhuanzhuanDialog>().size(), 1u);
}

// The reply is read as text in 1,024 bytes: 1,023 fit, one more ends the transfer, in one
// write or in several.
TEST_F(WheelTab, RepliesOver1023BytesAreRefused) {
    struct Case {
        const char* what;
        size_t size;
        LocalHttpServer::Mode mode;
        bool shown;
    };
    // The limit leaves one of the 1,024 bytes for the closing zero. The split cases send the same
    // sizes in seven pieces, so a check of each write alone, without adding up what is already
    // stored, would let 1,024 bytes through.
    const Case cases[] = {{"1023 bytes at once", 1023, LocalHttpServer::Mode::Whole, true},
                          {"1023 bytes in pieces", 1023, LocalHttpServer::Mode::Split, true},
                          {"1024 bytes at once", 1024, LocalHttpServer::Mode::Whole, false},
                          {"1024 bytes in pieces", 1024, LocalHttpServer::Mode::Split, false}};
    const std::string json = wheelConfigJson(configWith({{kFragment, 5}}).SerializeAsString());
    // paddedTo() cannot shorten, so a longer text would miss the exact sizes the cases name.
    ASSERT_LT(json.size(), 1023u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitLog::clear();
        LocalHttpServer::Reply r = body(paddedTo(json, c.size));
        r.mode = c.mode;
        r.pieces = 7;
        serve(r);
        ZhuanzhuanLayer* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(label(tab, "percent3"), c.shown ? "50%" : "0%");
        EXPECT_LE(fightNS::len, 1023u);
        const std::vector<std::string> lines = wheelLines();
        if (c.shown) {
            EXPECT_TRUE(lines.empty());
        } else {
            // The refusal is logged first, then the request is reported as failed with its
            // address. The pool reply that follows is "{}" and adds no line.
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0], "aizhuanzhuan cgi: reply over 1023 bytes refused");
            EXPECT_EQ(lines[1], "Error: connect to aizhuanzhuan cgi: url [" + url(4) + "]");
        }
        tab->removeFromParent();
    }
}

TEST_F(WheelTab, AFarLargerReplyIsRefusedWithoutTakingMore) {
    LocalHttpServer::Reply r;
    r.mode = LocalHttpServer::Mode::Oversize;
    // 1 << 20 is 1,048,576 bytes, about a thousand times what the buffer holds, so the transfer
    // has to stop early.
    r.oversizeBytes = 1 << 20;
    serve(r);
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(KitLog::has("aizhuanzhuan cgi: reply over 1023 bytes refused"));
    EXPECT_LE(fightNS::len, 1023u);
    // The last byte must still be zero, since the buffer is read as text and needs its end.
    EXPECT_EQ(fightNS::buff[1023], '\0');
}

// A server that never answers is given up after the whole transfer's bound.
TEST_F(WheelTab, ATransferThatNeverEndsIsGivenUp) {
    LocalHttpServer::Reply hang;
    hang.mode = LocalHttpServer::Mode::Hang;
    serve(hang, body("{\"prize_pool\":3}"));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    // Just the configuration request is reported: giving it up does not stop the pool request,
    // whose answer of 3 reaches the label below.
    EXPECT_EQ(wheelLines(), std::vector<std::string>{"Error: connect to aizhuanzhuan cgi: url [" + url(4) + "]"});
    EXPECT_EQ(label(tab, "Dia_num"), "3");
}

// Text that is no valid Base64 decodes to nothing: the tab shows an empty configuration.
// With no full scale the bar keeps its own.
TEST_F(WheelTab, ConfigurationTextThatIsNoBase64ShowsAnEmptyConfiguration) {
    me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 40);
    const std::string good = base64Of(configWith({{kFragment, 5}}).SerializeAsString());
    // A blank after the first four characters is enough to spoil the text, although everything
    // around it is valid Base64. The JSON itself stays valid, so this reaches the decoder and not
    // the parser's error.
    serve(body("{\"config_str\":\"" + good.substr(0, 4) + " " + good.substr(4) + "\"}"));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    for (const char* name : {"mon", "day", "mon1", "day1"}) EXPECT_EQ(label(tab, name), "0") << name;
    EXPECT_EQ(label(tab, "percent1"), "0%");
    EXPECT_EQ(label(tab, "percentLabel"), "40%");
    // An empty configuration has a full scale of 0, which cannot be divided by, so the bar keeps
    // the scale of 1 while the percentage above is still shown.
    EXPECT_EQ(tab->node("loading")->getScaleY(), 1.0f);
    EXPECT_EQ(tab->wheelConfig().ByteSizeLong(), 0u);
}

// The decoder's rules as the tab reads them: anything but whole groups of the alphabet gives an
// empty configuration in place of what was there.
TEST(WheelConfigText, OnlyWholeGroupsOfTheAlphabetDecode) {
    const std::string good = base64Of(configWith({}).SerializeAsString());
    ASSERT_EQ(good.size() % 4, 0u);
    struct Case {
        const char* what;
        std::string text;
        uint32_t month;
    };
    // The blank and the line break each take one character's place, so the length stays a multiple
    // of four: 8 + 1 + (size - 9) = size. They fail for the character, while the next two cases
    // fail for the length alone.
    const Case cases[] = {{"valid", good, 12},
                          {"a blank inside", good.substr(0, 8) + " " + good.substr(8, good.size() - 9), 0},
                          {"a line break at the end", good.substr(0, good.size() - 4) + "\n" + good.substr(good.size() - 3), 0},
                          {"one character short", good.substr(0, good.size() - 1), 0},
                          {"one character over", good + "A", 0},
                          {"empty", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AizhuanzhuanConfig out;
        // The 7 must be gone afterwards. A text that does not decode replaces the message with an
        // empty one, so the month reads 0, and the call still returns true.
        out.set_start_month(7);
        EXPECT_TRUE(ZhuanzhuanLayer::decodeConfig(c.text, out));
        EXPECT_EQ(out.start_month(), c.month);
    }
}

// The decoded configuration must fit 1,023 bytes too; a longer one is refused and the last
// configuration stays.
TEST(WheelConfigText, ADecodedConfigurationOver1023BytesIsRefused) {
    KitLog log;
    const std::string base = configWith({}).SerializeAsString();
    // An unknown length-delimited field 100 (key bytes A2 06, two length bytes) fills it up.
    auto padded = [&](size_t total) {
        // Two key bytes and two length bytes make the 4. `total` must be at least base.size() + 4,
        // or the unsigned subtraction wraps round.
        const size_t filler = total - base.size() - 4;
        std::string bytes = base + "\xa2\x06";
        // The length as a varint, low seven bits first, with the high bit saying that another byte
        // follows. A filler of 900 gives 0x84 and then 0x07, since 900 = 7 * 128 + 4. Two bytes
        // reach up to 16,383.
        bytes += static_cast<char>(0x80 | (filler & 0x7f));
        bytes += static_cast<char>(filler >> 7);
        return bytes + std::string(filler, 'z');
    };
    ASSERT_EQ(padded(1023).size(), 1023u);
    AizhuanzhuanConfig fits;
    // The parser steps over the unknown field, so the known ones must read as they do without the
    // filler.
    EXPECT_TRUE(ZhuanzhuanLayer::decodeConfig(base64Of(padded(1023)), fits));
    EXPECT_EQ(fits.start_day(), 20u);
    EXPECT_TRUE(log.under(kTag).empty());

    AizhuanzhuanConfig kept;
    kept.set_start_month(7);
    // The size is judged after decoding, and a refusal returns false with the message untouched,
    // so month 7 survives. Invalid Base64, by contrast, returns true and empties it.
    EXPECT_FALSE(ZhuanzhuanLayer::decodeConfig(base64Of(padded(1024)), kept));
    EXPECT_EQ(kept.start_month(), 7u);
    const std::vector<KitLog::Line> lines = log.under(kTag);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "aizhuanzhuan cgi: configuration of 1024 bytes refused");
}

// What parses of a damaged configuration is kept; absent fields read 0.
TEST(WheelConfigText, APartlyReadConfigurationKeepsWhatWasRead) {
    AizhuanzhuanConfig part;
    part.set_start_month(3);
    part.set_diamond_reward_percent_2(44);
    AizhuanzhuanConfig out;
    out.set_end_day(9);
    // SerializePartialAsString writes the message without demanding its required fields, which is
    // how two lone fields can be encoded. The end day of 9 set beforehand must read 0, because
    // decoding clears the message before filling it.
    ASSERT_TRUE(ZhuanzhuanLayer::decodeConfig(base64Of(part.SerializePartialAsString()), out));
    EXPECT_EQ(out.start_month(), 3u);
    EXPECT_EQ(out.diamond_reward_percent_2(), 44u);
    EXPECT_EQ(out.end_day(), 0u);
}

// A press scales the node under the finger by 1.1; a release outside it restores the scale and
// opens nothing.
TEST_F(WheelTab, AReleaseOutsideRestoresTheScaleWithoutTips) {
    serveConfig(configWith({{kFragment, 5}, {kScroll, 1}}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    // One node of each kind that reacts to a press: a diamond icon, the grand prize, a further
    // prize and a box.
    for (const char* name : {"Icon1", "little_icon1", "little_icon3", "box2"}) {
        SCOPED_TRACE(name);
        cocos2d::Node* n = tab->node(name);
        ASSERT_NE(n, nullptr);
        const cocos2d::Vec2 at = centreOf(n);
        began(at.x, at.y);
        EXPECT_EQ(fightNS::s_touchedNode, n);
        EXPECT_FLOAT_EQ(fightNS::s_originScale, 1.0f);
        EXPECT_FLOAT_EQ(n->getScale(), 1.1f);
        // The corner (5, 5) holds nothing that can be pressed, so the finger comes up off the
        // node. The scale has to come back and the pressed node be forgotten even so, or the next
        // press would start from 1.1.
        ended(5, 5);
        EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
        EXPECT_EQ(fightNS::s_touchedNode, nullptr);
        EXPECT_FALSE(tipsShown());
    }
}

// A release on the pressed prize opens its item tip over the running scene; pet items have
// none here, and boxes and diamond icons open nothing.
TEST_F(WheelTab, AReleaseOnThePressedPrizeOpensItsTip) {
    serveConfig(configWith({{kPetItem, 1}, {kScroll, 1}}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    const struct {
        const char* node;
        bool tip;
    } cases[] = {{"little_icon2", false}, {"Icon2", false}, {"box1", false}, {"little_icon1", true}};
    // The one case that opens a tip comes last. tipsShown() reports the tips layer as a whole, so
    // a tip opened earlier would make the cases expecting none fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        cocos2d::Node* n = tab->node(c.node);
        ASSERT_NE(n, nullptr);
        const cocos2d::Vec2 at = centreOf(n);
        tap(at.x, at.y);
        EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
        EXPECT_EQ(tipsShown(), c.tip);
    }
}

TEST_F(WheelTab, APressOnNothingPressesNothing) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    began(5, 5);
    EXPECT_EQ(fightNS::s_touchedNode, nullptr);
    // A release without a press before it has no node to restore and must leave the icons' scales
    // alone.
    ended(5, 5);
    EXPECT_FLOAT_EQ(tab->node("little_icon1")->getScale(), 1.0f);
}

// The pressed node goes with its tab: nothing keeps pointing into a tab that has gone.
TEST_F(WheelTab, ClosingTheTabMidPressForgetsThePressedNode) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    const cocos2d::Vec2 at = centreOf(tab->node("little_icon1"));
    began(at.x, at.y);
    ASSERT_NE(fightNS::s_touchedNode, nullptr);
    tab->removeFromParent();
    frame(0);
    EXPECT_EQ(fightNS::s_touchedNode, nullptr);
    // The release arrives after the tab and its icon have gone. It must find no pressed node, or
    // it would set the scale of a node that no longer exists.
    ended(at.x, at.y);
}

// The draw buttons open the carnival's prompt at the visible centre, one or ten draws.
TEST_F(WheelTab, DrawButtonsOpenThePromptWithTheirType) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    const std::pair<const char*, int> buttons[] = {{"oneBtn", 1}, {"tenBtn", 2}};
    for (const auto& [button, type] : buttons) {
        SCOPED_TRACE(button);
        cocos2d::Node* b = tab->node(button);
        ASSERT_NE(b, nullptr);
        const cocos2d::Vec2 at = centreOf(b);
        tap(at.x, at.y);
        const std::vector<fightNS::ZhuanzhuanDialog*> prompts = inScene<fightNS::ZhuanzhuanDialog>();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0]->raffleType(), type);
        EXPECT_EQ(prompts[0]->getPosition(), cocos2d::Vec2(480, 320));
        // The prompt goes before the next button is tried, so that it does not lie over the button
        // and the count of prompts is 1 again.
        prompts[0]->removeFromParent();
        frame(0);
    }
}

// The tab over the game server as well, which hears its draws.
class WheelTabDraws : public OverLocalServer<WheelTab> {
protected:
    // Two servers share the name server_: the game server of OverLocalServer and the HTTP server
    // of WheelTab, which serve() uses. The qualified name picks the game server.
    LocalGameServer& game() { return OverLocalServer<WheelTab>::server_; }
    // Taps the one-draw button and confirms the prompt it opens; whether one opened.
    bool drawOnce(ZhuanzhuanLayer* tab) {
        // Goes through a real touch, so a button that is locked shows up as no prompt; the result
        // is then false and no draw is sent.
        const cocos2d::Vec2 at = centreOf(tab->node("oneBtn"));
        tap(at.x, at.y);
        const std::vector<fightNS::ZhuanzhuanDialog*> prompts = inScene<fightNS::ZhuanzhuanDialog>();
        if (prompts.empty()) return false;
        prompts[0]->onCertainClick(nullptr);
        return true;
    }
};

// The tab's prompt draws under the tab's lock: a second draw waits for the first's answer,
// refusal or report after a drop.
TEST_F(WheelTabDraws, ASecondDrawBeforeTheAnswerOpensNoPrompt) {
    // `answered` and `result` shape the server's reply to the first draw, `after` says what
    // happens before the second tap, and secondPrompt whether that tap opens a prompt. A refusal
    // still counts as answered: its result is 3, but the reply arrives and frees the lock.
    struct Case {
        const char* name;
        bool answered;
        uint32_t result;
        SecondTapAfter after;
        bool secondPrompt;
    };
    const Case cases[] = {
        {"unanswered", false, 0, SecondTapAfter::Nothing, false},
        {"answered", true, 0, SecondTapAfter::Nothing, true},
        {"refused", true, 3, SecondTapAfter::Refusal, true},
        {"failed at a drop", false, 0, SecondTapAfter::Failed, true},
    };
    serveConfig(configWith({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is read, changed in one field and written back, so the server's other settings
        // stay. Result and answer mode must be set before the draw they are meant for.
        ActivityWorld w = game().activities().world();
        w.carnivalDrawResult = c.result;
        game().activities().setWorld(w);
        game().activities().setMode(771, c.answered ? AnswerMode::Normal : AnswerMode::Withhold);
        ZhuanzhuanLayer* tab = open();
        ASSERT_NE(tab, nullptr);
        // A recorder for each case, so that an answer heard in an earlier one cannot end this
        // one's wait.
        DispatchRecorder heard;
        heard.listen(772);
        const size_t before = sent(771);
        ASSERT_TRUE(drawOnce(tab));
        // The second tap has to come after the first draw has reached the server; otherwise the
        // case would not test a draw that is still waiting.
        ASSERT_TRUE(pump([&] { return sent(771) == before + 1; }));
        if (c.answered) {
            ASSERT_TRUE(pump([&] { return !heard.withId(772).empty(); }));
        }
        reportIfDropped(c.after, 771);
        EXPECT_EQ(drawOnce(tab), c.secondPrompt);
        flushed();
        // Counted after flushed(), so a draw still on its way is included. A blocked second tap
        // leaves one draw more than before, an allowed one leaves two.
        EXPECT_EQ(sent(771), before + (c.secondPrompt ? 2u : 1u));
        tab->removeFromParent();
        frame(0);
    }
}

TEST_F(WheelTab, TheRecordButtonOpensThePanelAndItsCloseRemovesIt) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    GUILayer* view = viewOf(tab);
    ASSERT_NE(view, nullptr);
    view->getDispatcher()->dispatchEventWith("onDajiangClick");
    std::vector<fightNS::ZhuanzhuanRecordLayer*> panels = inScene<fightNS::ZhuanzhuanRecordLayer>();
    ASSERT_EQ(panels.size(), 1u);
    // The panel is placed at the scene's origin, unlike the draw prompt, which goes to the visible
    // centre.
    EXPECT_EQ(panels[0]->getPosition(), cocos2d::Vec2(0, 0));
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(panels[0]->node("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isBounceable());
    frames(30);
    cocos2d::Node* close = panels[0]->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 at = centreOf(close);
    tap(at.x, at.y);
    // One more frame after the tap, so the panel has left the scene before it is looked for. The
    // `panels` pointers are not used from here on.
    frame(0);
    EXPECT_TRUE(inScene<fightNS::ZhuanzhuanRecordLayer>().empty());
    EXPECT_NE(viewOf(tab), nullptr) << "the tab stays";
}

TEST_F(WheelTab, ThePanelSwallowsTouchesMeantForTheTab) {
    serveConfig(configWith({}));
    ZhuanzhuanLayer* tab = open();
    ASSERT_NE(tab, nullptr);
    viewOf(tab)->getDispatcher()->dispatchEventWith("onDajiangClick");
    frames(30);
    const cocos2d::Vec2 at = centreOf(tab->node("little_icon2"));
    began(at.x, at.y);
    // The press falls on an icon that would react without the panel above it. A pressed node that
    // stays null shows that the touch did not reach the tab.
    EXPECT_EQ(fightNS::s_touchedNode, nullptr);
    ended(at.x, at.y);
}
