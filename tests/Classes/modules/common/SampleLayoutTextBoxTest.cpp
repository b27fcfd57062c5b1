#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/cocosbuilder/CCBDocument.h"
#include "inc/GUILayer.h"
#include "support/ScreenFixture.h"
#include "support/WorldBox.h"

namespace {

namespace fs = std::filesystem;

// A label as the layout places it on the 960 x 640 design screen.
struct PlacedLabel {
    std::string path;  // member names from the root down
    std::string text;
    const cocos2d::Node* parent = nullptr;
    cocos2d::Vec2 at;      // its point in the parent
    cocos2d::Vec2 atOnScreen;
    bool scrolls = false;  // under a scroll view, whose content moves and is clipped
    cocos2d::Rect box;
};

std::string nameOf(const cocos2d::Node* node) {
    return node->getName().empty() ? std::string("?") : node->getName();
}

void collectLabels(const cocos2d::Node* node, const std::string& path, bool scrolls, std::vector<PlacedLabel>& out) {
    scrolls = scrolls || dynamic_cast<const cocos2d::extension::ScrollView*>(node) != nullptr;
    for (const cocos2d::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const std::string childPath = path + "/" + nameOf(child);
        if (const auto* label = dynamic_cast<const cocos2d::Label*>(child)) {
            if (!label->getString().empty())
                out.push_back({childPath, label->getString(), node, label->getPosition(),
                            node->convertToWorldSpace(label->getPosition()), scrolls, worldBox(label)});
        }
        collectLabels(child, childPath, scrolls, out);
    }
}

// Shrunk by half a point each side, so labels that only touch, or sit on the screen's edge
// after rounding, are not counted.
cocos2d::Rect inset(const cocos2d::Rect& r) {
    return cocos2d::Rect(r.origin.x + 0.5f, r.origin.y + 0.5f, std::max(0.0f, r.size.width - 1),
                         std::max(0.0f, r.size.height - 1));
}

std::string describe(const cocos2d::Rect& r) {
    std::ostringstream s;
    s << "(" << r.getMinX() << "," << r.getMinY() << ")-(" << r.getMaxX() << "," << r.getMaxY() << ")";
    return s.str();
}

// A layout read into a view as its screen reads it, under the class its root names; null with
// the reason when the file is not a layout. The caller releases the view.
GUILayer* readLayout(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cocosbuilder::CCBDocument doc;
    if (!cocosbuilder::parseCCBDocument(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), doc,
                                        error) ||
        !doc.root)
        return nullptr;
    auto* view = new GUILayer();
    view->loadCCBI(file.c_str(), doc.root->className.c_str(), nullptr, cocos2d::Size(960, 640));
    return view;
}

// Every text a layout shows, read through the reader the screens use: each label's box on the
// screen, and the pairs of labels under one parent whose boxes cross. The layout's root is put
// at `origin`, where its screen puts it.
// A screen shows one of the labels set at one point at a time (a tab's lit and dimmed caption,
// "claim" and "claimed"), so those never count as crossing. `wholeScreen` holds every label
// outside a scroll view to the screen's edges, for the layouts the screen places at its origin.
std::vector<std::string> textFaults(const std::string& file, bool wholeScreen, cocos2d::Vec2 origin = {},
                                    bool cousins = false) {
    std::vector<std::string> faults;
    std::string error;
    GUILayer* view = readLayout(file, error);
    if (view == nullptr) {
        faults.push_back("unreadable: " + error);
        return faults;
    }
    if (wholeScreen && view->getContentSize().width < 960) {
        view->release();
        return faults;  // a cell or a piece: its screen places it
    }
    view->setPosition(origin);
    std::vector<PlacedLabel> labels;
    collectLabels(view, "", false, labels);
    const cocos2d::Rect screen(0, 0, 960, 640);
    for (size_t i = 0; i < labels.size(); ++i) {
        const PlacedLabel& a = labels[i];
        if (wholeScreen && !a.scrolls && !boxInside(inset(a.box), screen))
            faults.push_back(a.path + " \"" + a.text + "\" " + describe(a.box) + " leaves the screen");
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const PlacedLabel& b = labels[j];
            const bool apart = a.parent == b.parent ? a.at.distance(b.at) > 1 : cousins && a.atOnScreen.distance(b.atOnScreen) > 1;
            if (apart && boxesOverlap(inset(a.box), inset(b.box)))
                faults.push_back(a.path + " \"" + a.text + "\" " + describe(a.box) + " crosses " + b.path + " \"" +
                                 b.text + "\" " + describe(b.box));
        }
    }
    view->release();
    return faults;
}

class SampleLayoutTextBoxTest : public ScreenTest {
protected:
    std::string layoutPath(const std::string& name) const { return build_ + "/sample_data/" + name; }
};

std::vector<std::string> sampleLayouts(const std::string& build) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(build + "/sample_data/ui"))
        if (entry.path().extension() == ".ccbi") files.push_back(entry.path().string().substr(build.size() + 13));
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(SampleLayoutTextBoxTest, NoTextCrossesASiblingInAnyLayout) {
    const std::vector<std::string> names = sampleLayouts(build_);
    ASSERT_GT(names.size(), 300u);
    for (const std::string& name : names)
        for (const std::string& fault : textFaults(layoutPath(name), false)) ADD_FAILURE() << name << ": " << fault;
}

struct LeftOut {
    const char* name;
    const char* reason;
};

// Labels under different parents too: what sits under a timer's or a panel's node must keep off
// the texts beside it. Left out are layouts whose groups are states shown one at a time, or rows
// a list scrolls under its header, each for its reason.
const LeftOut kGroupedStates[] = {
    {"ui/login_system/ZhuanZhuan1.ccbi", "the records' list scrolls under the first rows' texts"},
    {"ui/ZhuiZhai/Interface.ccbi", "node1, node2 and node3 are the debt's three states, one shown"},
    {"ui/ZhuiZhai/DebtCollectionSuccess.ccbi", "rec2 and noRec: the plunder's record or its absence"},
    {"ui/Hero/HeroInterface.ccbi", "one mission's tip is shown at a time; the chest list scrolls"},
    {"ui/Guild/GuildInterface2.ccbi", "the skills' list scrolls under the funds line"},
    {"ui/SignIn/ShiLianChou.ccbi", "free_node and ten_node: the free draw or its price"},
    {"ui/PromptInterface/GUILayer36.ccbi", "node1 and node3 are the prompt's two kinds, one shown"},
    {"ui/MainInterface/GongxiLayer.ccbi", "gongxi and qiangguang: a packet won or gone, one shown"},
    {"ui/MainInterface/QianghongbaoNode.ccbi", "the red packet's screen lays this row's texts end to end itself"},
};

TEST_F(SampleLayoutTextBoxTest, NoTextCrossesAnotherOfItsLayout) {
    for (const std::string& name : sampleLayouts(build_)) {
        if (std::any_of(std::begin(kGroupedStates), std::end(kGroupedStates),
                        [&](const LeftOut& l) { return name == l.name; }))
            continue;
        for (const std::string& fault : textFaults(layoutPath(name), false, {}, true))
            ADD_FAILURE() << name << ": " << fault;
    }
}

// Layouts of the screen's size that a screen moves: those it centres (the tips, drawn about
// their own origin) are checked where they are drawn; the others are left out, each for its reason.
const char* const kCentred[] = {
    "ui/ChallengeBoss/BossTips1.ccbi",         "ui/ChallengeBoss/BossTips2.ccbi",
    "ui/CompetitionFighting/Competition1.ccbi", "ui/CompetitionFighting/Competition2.ccbi",
    "ui/PromptInterface/GUILayer31.ccbi",       "ui/RankingList/MobaiTips1.ccbi",
    "ui/ZhuiZhai/ZhuiZhaiTips.ccbi",
};
const LeftOut kLeftOut[] = {
    {"ui/Guild/GuildListLayer.ccbi", "its rows (svRoot) are moved into the list's scroll view"},
    {"ui/Guild/BuildingUpgrade.ccbi", "a dialog the workshop places, drawn about its own origin"},
    {"ui/Guild/GuildSkillUpgrade.ccbi", "a dialog the workshop places, drawn about its own origin"},
    {"ui/Guild/GuildTips.ccbi", "a tip its screen places, drawn about its own origin"},
    {"ui/MainInterface/GongxiLayer.ccbi", "the red packet's result, placed by its screen"},
};

// Every layout of the screen's size: each text on it stays on the 960 x 640 screen.
TEST_F(SampleLayoutTextBoxTest, EveryTextOfAScreenLiesOnTheScreen) {
    const std::vector<std::string> names = sampleLayouts(build_);
    for (const std::string& name : names) {
        if (std::any_of(std::begin(kLeftOut), std::end(kLeftOut), [&](const LeftOut& l) { return name == l.name; }))
            continue;
        const bool centred =
            std::any_of(std::begin(kCentred), std::end(kCentred), [&](const char* c) { return name == c; });
        for (const std::string& fault :
             textFaults(layoutPath(name), true, centred ? cocos2d::Vec2(480, 320) : cocos2d::Vec2()))
            ADD_FAILURE() << name << ": " << fault;
    }
}

// A screen opened over another whose background leaves part of the one below showing: its
// texts stay clear of the texts that still show below (those outside its background, its
// first picture).
struct Stacked {
    const char* over;
    const char* under;
};
const Stacked kStacked[] = {
    {"ui/VIP/VIPInterface.ccbi", "ui/MainInterface/MainInterface.ccbi"},  // the city's bar above the VIP screen
};

TEST_F(SampleLayoutTextBoxTest, AScreenOpenedOverAnotherLeavesTheTextsShowingBelowClear) {
    for (const Stacked& pair : kStacked) {
        SCOPED_TRACE(pair.over);
        std::string error;
        GUILayer* over = readLayout(layoutPath(pair.over), error);
        GUILayer* under = readLayout(layoutPath(pair.under), error);
        ASSERT_NE(over, nullptr) << error;
        ASSERT_NE(under, nullptr) << error;
        ASSERT_FALSE(over->getChildren().empty());
        const cocos2d::Rect background = worldBox(over->getChildren().front());
        std::vector<PlacedLabel> above, below;
        collectLabels(over, "", false, above);
        collectLabels(under, "", false, below);
        size_t showing = 0;
        for (const PlacedLabel& b : below) {
            if (boxInside(b.box, background)) continue;
            ++showing;
            for (const PlacedLabel& a : above)
                EXPECT_FALSE(boxesOverlap(inset(a.box), inset(b.box)))
                    << a.path << " \"" << a.text << "\" " << describe(a.box) << " over " << b.path << " \"" << b.text
                    << "\" " << describe(b.box);
        }
        EXPECT_GT(showing, 0u);  // the case is one where the screen below shows at all
        over->release();
        under->release();
    }
}

void drawnBoxes(const cocos2d::Node* node, const std::string& path, std::vector<std::pair<std::string, cocos2d::Rect>>& out) {
    for (const cocos2d::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const std::string childPath = path + "/" + nameOf(child);
        const cocos2d::Size size = child->getContentSize();
        if (size.width > 0 && size.height > 0) out.emplace_back(childPath, worldBox(child));
        drawnBoxes(child, childPath, out);
    }
}

// The debt screen's guild list, open as laid out: its rows, pictures and texts, lie wholly on the
// screen.
TEST_F(SampleLayoutTextBoxTest, TheDebtListOpenLiesOnTheScreen) {
    std::string error;
    GUILayer* view = readLayout(layoutPath("ui/ZhuiZhai/Interface.ccbi"), error);
    ASSERT_NE(view, nullptr) << error;
    cocos2d::Node* list = view->getRegisterNodeByName("play_node");
    ASSERT_NE(list, nullptr);
    const cocos2d::Rect screen(0, 0, 960, 640);
    std::vector<std::pair<std::string, cocos2d::Rect>> open;
    drawnBoxes(list, "", open);
    ASSERT_FALSE(open.empty());
    for (const auto& [path, box] : open) EXPECT_TRUE(boxInside(inset(box), screen)) << path << " " << describe(box);
    view->release();
}

// Closed, as the screen puts it when it opens (260 to the right), the debt screen's guild list
// leaves only its tab on the screen: no row, text or frame of it shows at the right edge.
TEST_F(SampleLayoutTextBoxTest, TheDebtListClosedLeavesOnlyItsTabOnTheScreen) {
    std::string error;
    GUILayer* view = readLayout(layoutPath("ui/ZhuiZhai/Interface.ccbi"), error);
    ASSERT_NE(view, nullptr) << error;
    cocos2d::Node* list = view->getRegisterNodeByName("play_node");
    ASSERT_NE(list, nullptr);
    list->setPositionX(260);
    std::vector<std::pair<std::string, cocos2d::Rect>> closed;
    drawnBoxes(list, "", closed);
    ASSERT_FALSE(closed.empty());
    const cocos2d::Rect screen(0, 0, 960, 640);
    bool tabShows = false;
    for (const auto& [path, box] : closed) {
        const bool tab = path.rfind("/switch", 0) == 0 || path.rfind("/List", 0) == 0 || path.rfind("/arrow", 0) == 0;
        if (tab) {
            tabShows = tabShows || boxInside(inset(box), screen);
            continue;
        }
        EXPECT_FALSE(boxesOverlap(inset(box), screen)) << path << " " << describe(box) << " shows while the list is closed";
    }
    EXPECT_TRUE(tabShows) << "the closed list's tab opens it again";
    view->release();
}

// Every label's text, shown or hidden, under `node`.
void collectCaptions(const cocos2d::Node* node, const std::string& path, std::vector<std::pair<std::string, std::string>>& out) {
    for (const cocos2d::Node* child : node->getChildren()) {
        const std::string childPath = path + "/" + nameOf(child);
        if (const auto* label = dynamic_cast<const cocos2d::Label*>(child))
            if (!label->getString().empty()) out.emplace_back(childPath, label->getString());
        collectCaptions(child, childPath, out);
    }
}

// The captions in plain ASCII that are the game's own marks, not words to be worded: the screens
// write their numbers into them in the same form.
struct AsciiCaption {
    const char* pattern;
    const char* reason;
};
const AsciiCaption kAsciiCaptions[] = {
    {"VIP", "the privilege level's own name, as the VIP screens print it"},
    {"x[0-9]+", "a count, as the screens write it (\"x%d\")"},
    {"Lv\\.[0-9]*", "a level, as the screens write it (\"Lv.%d\")"},
};

// A caption a person reads: no English placeholder or node-like name ("Label", "name",
// "detail") is left for a screen to show.
TEST_F(SampleLayoutTextBoxTest, EveryCaptionIsWorded) {
    const std::vector<std::string> names = sampleLayouts(build_);
    ASSERT_GT(names.size(), 300u);
    std::vector<std::regex> allowed;
    for (const AsciiCaption& a : kAsciiCaptions) allowed.emplace_back(a.pattern);
    for (const std::string& name : names) {
        std::string error;
        GUILayer* view = readLayout(layoutPath(name), error);
        if (view == nullptr) {
            ADD_FAILURE() << name << ": unreadable: " << error;
            continue;
        }
        std::vector<std::pair<std::string, std::string>> captions;
        collectCaptions(view, "", captions);
        for (const auto& [path, text] : captions) {
            const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            const bool letters = std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
            if (!ascii || !letters) continue;
            const bool mark = std::any_of(allowed.begin(), allowed.end(), [&](const std::regex& r) { return std::regex_match(text, r); });
            if (!mark) ADD_FAILURE() << name << ": " << path << " \"" << text << "\" is a placeholder caption";
        }
        view->release();
    }
}

}  // namespace
