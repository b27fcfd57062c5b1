// The equipment confirmation dialog (town 27) driven by local 317 and reporting on 318, over its
// sample layout with taps through TouchInjector; and the attribute bonus texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/common/ConfirmDialogMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::ConfirmDialogMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// strncpy writes no terminator when the value fills the limit, so the copy stops one byte short
// and the field's last byte stays as tableRow left it.
tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

// Counts local 318.
struct Confirmations {
    // The handle is a member with its own initializer, so it is ready before this body registers
    // it. It holds a pointer to this object, so the destructor has to remove it before the object
    // goes.
    Confirmations() { TMessage::getInstance()->listenMsg(318, handle); }
    ~Confirmations() { TMessage::getInstance()->removeMsg(318, handle); }
    void on(TEvent*) { ++count; }
    int count = 0;
    TEventHandle<Confirmations> handle{this, &Confirmations::on};
};

// Text 7 "Wear it? It binds."; the layout loads "desc" as "确定吗？".
class ConfirmDialog : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        texts_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                         std::vector<tagChinese>{text(7, "Wear it? It binds.")});
        // With true the manager creates the dialog if needed; with false, as the tests below use
        // it, it only looks it up and may give null.
        dialog_ = dynamic_cast<ConfirmDialogMediator*>(town()->getMediator(27, true));
        ASSERT_NE(dialog_, nullptr);
        dialog_->registerTarget(scene_);
        // Hidden before each test, so that a visible dialog later can only be the work of message
        // 317.
        dialog_->setVisible(false);
    }
    void TearDown() override {
        town()->releaseAll();
        ScreenTest::TearDown();
        // The rows go last, after the dialog and the scene that may still read them.
        texts_.reset();
    }
    // The message carries the address of this parameter, which is valid only during the call; the
    // tests check the result right after it returns.
    void show(int kind) { TMessage::getInstance()->sendMsg(317, &kind); }
    std::string desc() const { return dialog_->getDesc() ? dialog_->getDesc()->getString() : "<none>"; }
    // A real touch at the node's centre instead of a direct call of the handler, so the same
    // helper can show that a hidden dialog ignores taps.
    void tapNode(const char* name) {
        const cocos2d::Vec2 at = centreOf(dialog_->getView()->getRegisterNodeByName(name));
        tap(at.x, at.y);
    }

    std::unique_ptr<TableRows<tagChinese>> texts_;
    ConfirmDialogMediator* dialog_ = nullptr;
};

TEST_F(ConfirmDialog, KindSevenShowsText7AndOtherKindsKeepThePreviousText) {
    show(3);
    EXPECT_TRUE(dialog_->isVisiable());
    EXPECT_EQ(desc(), "确定吗？");
    show(7);
    EXPECT_EQ(desc(), "Wear it? It binds.");
    // A text found neither in the layout nor in the table. Had row 7's text stayed in the label, a
    // kind 8 that wrote it again would go unnoticed.
    dialog_->getDesc()->setString("Earlier");
    show(8);
    EXPECT_TRUE(dialog_->isVisiable());
    EXPECT_EQ(desc(), "Earlier");
}

TEST_F(ConfirmDialog, ConfirmReportsOnceAndHidesCancelOnlyHides) {
    Confirmations heard;
    show(7);
    tapNode("sureBtn");
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(dialog_->isVisiable());
    // Confirming hides the dialog without releasing it: the manager still has the same object, so
    // dialog_ stays valid and the next 317 shows it again.
    EXPECT_EQ(town()->getMediator(27, false), dialog_);
    // Hidden, it takes no taps.
    tapNode("sureBtn");
    EXPECT_EQ(heard.count, 1);
    show(7);
    tapNode("cancelBtn");
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(dialog_->isVisiable());
}

TEST_F(ConfirmDialog, ReleasedDialogNoLongerHears317) {
    town()->releaseMediator(27);
    show(7);  // would touch the gone dialog
    EXPECT_EQ(town()->getMediator(27, false), nullptr);
}

// Row 7's constants c[0], c[1], ... are floats after the row's count: c[2] = 50, c[6] = 40,
// c[7] = 3.
tagFormulaConstantSet constants() {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(7);
    const float c2 = 50, c6 = 40, c7 = 3;
    // memcpy keeps the float's bit pattern whatever type the field is declared with. Constant c[n]
    // lies in value(n + 2), so c[2] goes to value4 and c[7] to value9.
    std::memcpy(&r.value4, &c2, sizeof(float));
    std::memcpy(&r.value8, &c6, sizeof(float));
    std::memcpy(&r.value9, &c7, sizeof(float));
    return r;
}

TEST(AttrsText, PlainAndPercentageTypes) {
    TableRows<tagFormulaConstantSet> rows(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {constants()});
    struct Case {
        int type, value;
        const char* text;
    };
    // Type 10 adds its ratio to a base of 200%: 25 / 50 = 0.5 gives 250.0%. Type 24 is 3 / 40 =
    // 7.5% and type 25 is 1 / 3 = 33.3%. The plus sign is put before a negative value too. The
    // order matters, as types 4 and 30 return the text of the case before them.
    const Case cases[] = {
        {1, 5, "+5"},    {9, 120, "+120"},    {1, -3, "+-3"},      {10, 0, "+200.0%"},
        {10, 25, "+250.0%"}, {24, 3, "+7.5%"}, {25, 1, "+33.3%"},
        {4, 5, "+33.3%"},   // not an attribute with a text: the previous one
        {2, 7, "+7"},    {30, 1, "+7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << ", " << c.value);
        EXPECT_STREQ(fightNS::setAttrs(c.type, c.value), c.text);
    }
}

// Without row 7, or with its divisors at 0, a ratio reads as the whole value.
TEST(AttrsText, RatiosWithoutTheirDivisorReadAsTheWholeValue) {
    struct Case {
        const char* table;
        std::vector<tagFormulaConstantSet> rows;
    };
    const Case tables[] = {{"no row 7", {tableRow<tagFormulaConstantSet>(6)}},
                           {"divisors at 0", {tableRow<tagFormulaConstantSet>(7)}}};
    for (const Case& t : tables) {
        SCOPED_TRACE(t.table);
        TableRows<tagFormulaConstantSet> rows(fightNS::GameConfigData::getInstance()->m_FormulaConstant, t.rows);
        EXPECT_STREQ(fightNS::setAttrs(10, 25), "+25");
        // With a value of 0 as well, the ratio would be 0 / 0; the text is still a plain "+0".
        EXPECT_STREQ(fightNS::setAttrs(24, 0), "+0");
        EXPECT_STREQ(fightNS::setAttrs(25, 3), "+3");
    }
}

}  // namespace
