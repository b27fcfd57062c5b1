/*
 * Runs the debt-collection records screen: it draws three tabs, fetches each tab's list and starts
 * a revenge from a row. A tab button leads through the controller to switchTo(), which loads that
 * tab's panel on first use, hides the panels and has the model send the request. The answer
 * replaces the model's list, and the matching reload function lays it out and shows the panel
 * again. Row i on the panel is record i of the stored list, and a revenge button carries that i as
 * its tag. Sorting therefore has to happen in the stored list, before the rows are filled.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCRecordMVC.h"

#include <algorithm>
#include <cstdio>

#include "CommonRequest.pb.h"
#include "GuildBeHijackListAnswer.pb.h"
#include "GuildHijackListAnswer.pb.h"
#include "MyBeHijackListAnswer.pb.h"
#include "ParallelColumns.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainModel.h"

namespace fightNS {

namespace {

constexpr int kPersonalRequest = 374, kHijackRequest = 376, kGangRequest = 378;
// Each answer id is its request's id plus one, 374 being answered by 375. Listening and removal in
// the model use these same ids.
constexpr int kPersonalAnswer = 375, kHijackAnswer = 377, kGangAnswer = 379;
constexpr int kTextToday = 321, kTextDaysAgo = 320, kTextNoRevenge = 327;
constexpr unsigned kMainScreen = 116;
constexpr uint64_t kDay = 86400;
const char* const kPanelFiles[3] = {"ui/ZhuiZhai/GUILayer1.ccbi", "ui/ZhuiZhai/GUILayer2.ccbi", "ui/ZhuiZhai/GUILayer3.ccbi"};

// The request body is left empty; the message id alone says which list is wanted.
void sendCommon(int id) {
    CommonRequest r;
    ServerTool::getInstance()->send(id, r);
}

void setJobBadge(cocos2d::Sprite* badge, uint32_t job) {
    if (badge == nullptr) return;
    // Without a frame for the job the badge keeps the picture it had.
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getJobSf(static_cast<int>(job))) badge->setSpriteFrame(frame);
}

// "today", or the count of server days since the record and "days ago".
std::string ageText(uint32_t time) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Counts day boundaries, not elapsed time: a record at second 86399 seen at second 86400 is 1
    // - 0 = 1 day old, though only one second has passed. The subtraction is signed so that a
    // record stamped later than now cannot wrap to a huge count.
    const int64_t days = static_cast<int64_t>(now / kDay) - static_cast<int64_t>(time / kDay);
    if (days == 0) return tableText(kTextToday);
    char text[64];
    std::snprintf(text, sizeof text, "%lld%s", static_cast<long long>(days), tableText(kTextDaysAgo).c_str());
    return text;
}

// Row n's nodes of a records panel, named by patterns of n.
struct RowNodes {
    GUILayer* panel;
    int n;
    cocos2d::Node* operator()(const char* pattern) const {
        // Row numbers in the layout start at 1, so "node%d" with n = 3 looks up "node3". The
        // longest name asked for here is "coin_num10"; a pattern giving more than 23 characters
        // would be cut and look up the wrong name.
        char name[24];
        std::snprintf(name, sizeof name, pattern, n);
        return panel->getRegisterNodeByName(name);
    }
    template <class T>
    T* as(const char* pattern) const {
        // A node of another type gives null, just like a null lookup, so a row's members may be
        // null.
        return dynamic_cast<T*>((*this)(pattern));
    }
    // Tagged with the row's index, which its selector reports.
    cocos2d::Node* revengeButton() const {
        cocos2d::Node* button = (*this)("btn%d");
        // "btn1" gets tag 0, "btn10" gets tag 9. revenge() uses the tag directly as an index into
        // the model's list.
        if (button != nullptr) button->setTag(n - 1);
        return button;
    }
};

// The rows of a records panel (none without it), each found by `find(RowNodes, Row&)`.
template <class Row, class Find>
void findRows(GUILayer* panel, int count, std::vector<Row>& rows, Find find) {
    // Rows are appended, so the vector must be empty beforehand. That holds because switchTo()
    // calls the init functions only while the tab's panel is null, and a null panel adds no rows
    // here.
    for (int n = 1; panel != nullptr && n <= count; ++n) {
        Row r;
        find(RowNodes{panel, n}, r);
        rows.push_back(r);
    }
}

// The cast is unchecked: M must be the message type that belongs to the id the calling handler
// listens to. A null event gives null.
template <class M>
const M* bodyOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

}  // namespace

// ---------------------------------------------------------------- the screen

MCRecordMediator::MCRecordMediator() : LayoutMediator(Leave::PurgeEffect) {}

// The rows hold plain pointers to nodes of the panels, so they are dropped before the panels go.
// Each panel is purged while its reference is still held.
MCRecordMediator::~MCRecordMediator() {
    clearPersonalNodes();
    clearGangNodes();
    clearHijackNodes();
    for (HeldRef<GUILayer>& p : m_panels) {
        if (p != nullptr) p->purge();
        p = nullptr;
    }
}

void MCRecordMediator::initContorler() { m_controller = new MCRecordControllor(); }

// Indexes without a check, so `type` must be one of the three enum values.
GUILayer* MCRecordMediator::panel(MCRecordType type) const { return m_panels[type]; }

void MCRecordMediator::inited() {
    loadLayout("ui/ZhuiZhai/ZhuiZhai2.ccbi", "rcd");
    m_close = node("close");
    // The order of these lines must match MCRecordType, because switchTo() compares the index of a
    // tab with the chosen type. Each line gives the button, the highlighted label, the grey label
    // and the marker.
    const char* const names[3][4] = {{"gold", "high_myrecord", "grey_myrecord", "node1"},
                                     {"diamond", "high_tangkou", "grey_tangkou", "node2"},
                                     {"vipBtn", "high_jielue", "grey_jielue", "node3"}};
    for (int t = 0; t < 3; ++t) {
        m_tabs[t].button = dynamic_cast<cocos2d::MenuItem*>(node(names[t][0]));
        m_tabs[t].high = labelNamed(m_view, names[t][1]);
        m_tabs[t].grey = labelNamed(m_view, names[t][2]);
        m_tabs[t].marker = node(names[t][3]);
    }
    m_sv = dynamic_cast<cocos2d::extension::ScrollView*>(node("sv"));
    if (m_sv != nullptr) {
        // The panels are loaded into this layer; loadPanel() gives null when the scroll view has
        // no container.
        m_sv->setContainer(cocos2d::Layer::create());
        m_sv->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    }
    m_red = node("red1");
}

bool MCRecordMediator::isVisiable() { return shownWithAncestors(m_view); }

void MCRecordMediator::setVisible(bool visible) { showOrReleasePopup(m_view, visible, kScreen); }

GUILayer* MCRecordMediator::loadPanel(HeldRef<GUILayer>& panel, const char* file) {
    if (m_sv == nullptr || m_sv->getContainer() == nullptr) return nullptr;
    panel.adopt(new GUILayer());
    panel->loadCCBI(file, "GUILayer", m_sv->getContainer(), cocos2d::Director::getInstance()->getVisibleSize());
    // Stays hidden until layRows() has records to show, so the layout's placeholder rows are not
    // seen while the answer is on its way.
    panel->setVisible(false);
    // `panel` is a reference to an element of m_panels, so the new layer is already stored there.
    // listenToPanel() relies on this, as it finds the tab by comparing pointers.
    if (auto* c = dynamic_cast<MCRecordControllor*>(m_controller)) c->listenToPanel(panel);
    return panel;
}

void MCRecordMediator::initPersonalNodes() {
    findRows(loadPanel(m_panels[kPersonal], kPanelFiles[kPersonal]), kRows, m_personalNodes,
             [](const RowNodes& row, PersonalNode& r) {
                 r.node = row("node%d");
                 r.frame = row("frame%d");
                 r.light = row("light%d");
                 r.voc = row.as<cocos2d::Sprite>("voc%d");
                 r.name = row.as<cocos2d::Label>("name%d");
                 r.tangkou = row.as<cocos2d::Label>("tangkou%d");
                 r.coin = row.as<cocos2d::Label>("coin_num%d");
                 r.time = row.as<cocos2d::Label>("time%d");
                 r.btn = row.revengeButton();
             });
}

void MCRecordMediator::initGangNodes() {
    findRows(loadPanel(m_panels[kGang], kPanelFiles[kGang]), kRows, m_gangNodes, [](const RowNodes& row, GangNode& r) {
        r.node = row("node%d");
        r.frame = row("frame%d");
        r.rank = row("rank%d");
        r.tangkou = row.as<cocos2d::Label>("tangkou%d");
        r.times = row.as<cocos2d::Label>("times%d");
        r.light = row("light%d");
        r.btn = row.revengeButton();
    });
}

void MCRecordMediator::initHijackNodes() {
    findRows(loadPanel(m_panels[kHijack], kPanelFiles[kHijack]), kRows, m_hijackNodes, [](const RowNodes& row, HijackNode& r) {
        r.node = row("node%d");
        r.frame = row("frame%d");
        r.rank = row("rank%d");
        r.voc = row.as<cocos2d::Sprite>("voc%d");
        r.member = row.as<cocos2d::Label>("munber%d");
        r.donation = row.as<cocos2d::Label>("donation%d");
        r.light = row("light%d");
    });
}

void MCRecordMediator::setHighlight(bool on, cocos2d::MenuItem* button, cocos2d::Label* grey, cocos2d::Label* high,
                                    cocos2d::Node* marker, GUILayer* panel) {
    if (button != nullptr) {
        if (on)
            button->selected();
        else
            button->unselected();
    }
    setShown(grey, !on);
    setShown(high, on);
    setShown(marker, on);
    // Hides the panel of the chosen tab too. Only layRows() shows it again, once records have
    // arrived, so rows from an earlier visit are not shown as current.
    setShown(panel, false);
}

void MCRecordMediator::switchTo(MCRecordType type) {
    // The int overload casts whatever it is given, so values outside 0 to 2 are turned away before
    // they index the arrays.
    if (type < kPersonal || type > kHijack) return;
    // A panel is built once and then kept. The request below is sent at each call, so choosing the
    // current tab again refreshes its list.
    if (m_panels[type] == nullptr) {
        if (type == kPersonal) initPersonalNodes();
        if (type == kGang) initGangNodes();
        if (type == kHijack) initHijackNodes();
    }
    for (int t = 0; t < 3; ++t)
        setHighlight(t == type, m_tabs[t].button, m_tabs[t].grey, m_tabs[t].high, m_tabs[t].marker, m_panels[t]);
    auto* model = dynamic_cast<MCRecordModel*>(getModle());
    if (model != nullptr) {
        if (type == kPersonal) model->sendGetPersonalRecord();
        if (type == kGang) model->sendGetGangRecord();
        if (type == kHijack) model->sendGetHijackRecord();
    }
    // revenge() reads this to decide which list a row index belongs to.
    m_current = type;
}

void MCRecordMediator::showEmptyTip(bool empty) {
    // Content the size of the view leaves nothing to scroll; without this the extent of a longer
    // list from another tab would remain. False changes nothing.
    if (empty && m_sv != nullptr) m_sv->setContentSize(m_sv->getViewSize());
}

// Records beyond the available rows are not shown: 14 records fill 10 rows, while 3 records show 3
// rows and leave 7 hidden.
template <class Row>
bool MCRecordMediator::layRows(GUILayer* panel, std::vector<Row>& rows, size_t count) {
    if (count == 0 || panel == nullptr || rows.empty() || m_sv == nullptr) {
        showEmptyTip(true);
        return false;
    }
    panel->setVisible(true);
    // The first row's height stands for all rows, so they are expected to be equally high.
    const float rowHeight = rows.front().node != nullptr ? rows.front().node->getContentSize().height : 0.0f;
    // Hiding all rows first removes those left over from a longer list shown earlier.
    for (Row& r : rows) setShown(r.node, false);
    float height = 0;
    for (size_t i = 0; i < std::min(count, rows.size()); ++i) {
        setShown(rows[i].node, true);
        setShown(rows[i].light, false);
        height += rowHeight;
    }
    const cocos2d::Size view = m_sv->getViewSize();
    // The content is never smaller than the view. With rows of 100 and a view of 600, ten rows
    // give a content height of 1000, while three rows need 300 and get 600.
    const cocos2d::Size content = height > view.height ? cocos2d::Size(view.width, height) : view;
    m_sv->setContentSize(content);
    const float personalHeight = m_panels[kPersonal] != nullptr ? m_panels[kPersonal]->getContentSize().height : 0.0f;
    panel->setPositionY(content.height - personalHeight);
    // The container's origin is at its bottom, so the top of the list shows at view height minus
    // content height: 600 - 1000 = -400. Content as high as the view gives 0.
    m_sv->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
    panel->playAnimation("Play Timeline");
    return true;
}

template <class Record, class Row, class Fill>
void MCRecordMediator::showRecords(MCRecordType type, const std::vector<Record>& records, std::vector<Row>& rows, Fill fill) {
    if (!layRows(m_panels[type], rows, records.size())) return;
    // The same limit as in layRows(), so exactly the rows made visible are filled.
    for (size_t i = 0; i < std::min(records.size(), rows.size()); ++i) fill(rows[i], records[i]);
}

void MCRecordMediator::reloadPersonalData() {
    auto* model = dynamic_cast<MCRecordModel*>(getModle());
    if (model == nullptr) return;
    showRecords(kPersonal, model->getPersonalRecord(), m_personalNodes, [](PersonalNode& r, const MCPersonalRecord& rec) {
        setJobBadge(r.voc, rec.job);
        setText(r.name, rec.name);
        setText(r.tangkou, rec.guildname);
        setText(r.coin, std::to_string(rec.lostgold));
        setText(r.time, ageText(rec.time));
    });
}

void MCRecordMediator::reloadGangData() {
    auto* model = dynamic_cast<MCRecordModel*>(getModle());
    if (model == nullptr) return;
    showRecords(kGang, model->getGangRecord(), m_gangNodes, [](GangNode& r, const MCGangRecord& rec) {
        setText(r.tangkou, rec.guildname);
        setText(r.times, std::to_string(rec.hijackcount));
    });
}

void MCRecordMediator::reloadHijackData() {
    auto* model = dynamic_cast<MCRecordModel*>(getModle());
    if (model == nullptr) return;
    showRecords(kHijack, model->getHijackRecord(), m_hijackNodes, [](HijackNode& r, const MCHijackRecord& rec) {
        setJobBadge(r.voc, rec.job);
        setText(r.member, rec.playername);
        setText(r.donation, std::to_string(rec.donate));
    });
}

void MCRecordMediator::checkRedDotForPersonal() {
    // The dot and the flag in GangManager are cleared together so that they agree.
    setShown(m_red, false);
    GangManager::getInstance()->setHasNewRecord(false);
}

// ---------------------------------------------------------------- touches and buttons

void MCRecordControllor::initModle() { m_modle = new MCRecordModel(); }

void MCRecordControllor::inited() {
    using C = MCRecordControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onMyrecordClick", &C::onPersonalRecordClicked},
                        {"onTangkouClick", &C::onGangRecordClicked},
                        {"onJielueClick", &C::onHijackRecordClicked}});
}

void MCRecordControllor::listenToPanel(GUILayer* panel) {
    // Each tab has its own ViewEvents, picked by finding which stored panel this is. One selector
    // serves every row's button, and the tag tells the rows apart.
    for (int t = 0; t < 3; ++t)
        if (screen()->panel(static_cast<MCRecordMediator::MCRecordType>(t)) == panel)
            m_panelEvents[t].on(panel, "onRevenge1Click", this, &MCRecordControllor::onRevenageClicked);
}

void MCRecordControllor::onPersonalRecordClicked(TEvent*) { screen()->switchTo(MCRecordMediator::kPersonal); }
void MCRecordControllor::onGangRecordClicked(TEvent*) { screen()->switchTo(MCRecordMediator::kGang); }
void MCRecordControllor::onHijackRecordClicked(TEvent*) { screen()->switchTo(MCRecordMediator::kHijack); }

void MCRecordControllor::onTouchBegin(TEvent* event) { m_close.began(screen()->node("close"), touchOfEvent(event)); }

void MCRecordControllor::onTouchEnd(TEvent* event) {
    // Both halves of the press go through m_close, and the screen closes only when ended() reports
    // a completed one.
    if (m_close.ended(screen()->node("close"), touchOfEvent(event))) onCloseHandler();
}

void MCRecordControllor::onCloseHandler() { screen()->setVisible(false); }

void MCRecordControllor::onRevenageClicked(TEvent* event) {
    // The event's data is an untyped pointer, so it is first read as a Ref and only then narrowed
    // to a Node. A null or other object is ignored.
    auto* button = event != nullptr ? dynamic_cast<cocos2d::Node*>(static_cast<cocos2d::Ref*>(event->data)) : nullptr;
    if (button != nullptr) revenge(button->getTag());
}

void MCRecordControllor::revenge(int row) {
    MCRecordMediator* s = screen();
    auto* model = dynamic_cast<MCRecordModel*>(m_modle);
    if (model == nullptr || row < 0) return;
    if (s->currentType() == MCRecordMediator::kPersonal) {
        // The getter returns a copy, so `r` below stays valid even if a new answer replaces the
        // model's list meanwhile.
        const std::vector<MCPersonalRecord> records = model->getPersonalRecord();
        if (row >= static_cast<int>(records.size())) return;
        const MCPersonalRecord& r = records[static_cast<size_t>(row)];
        if (!r.canRevenge) {
            CommonTipsManage::getInstance()->playAnimTipsText(kTextNoRevenge);
            return;
        }
        auto* panel = dynamic_cast<MCHijackMVC_V2Mediator*>(town()->getMediator(MCHijackMVC_V2Mediator::kScreen, true));
        if (panel == nullptr) return;
        panel->registerTarget(s->getTarget());
        panel->setPlayerID(r.playerid);
        panel->setGangName(r.guildname);
        panel->setVip(static_cast<int>(r.vip));
        panel->setPlayerName(r.name);
        panel->setPlayerHead(static_cast<int>(r.job));
        panel->alignVipAndName();
        panel->setBoxLevel(1);
        // canRevenge was checked above, so the id is not zero here. onPersonalRecordAns() stores
        // one id for each record; the empty case is only a guard.
        panel->setMercenary(r.machai.empty() ? 0 : static_cast<int>(r.machai.front()));
        auto* main = dynamic_cast<MCMainMediator*>(town()->getMediator(kMainScreen, false));
        // When there is no main screen to ask, the panel is told that no attack time is left.
        panel->setHasAttackTime(main != nullptr && main->hasHijackTime());
        return;
    }
    // The members' tab offers no revenge. Unlike the personal branch, which leaves this screen
    // open, the guild branch below closes it.
    if (s->currentType() != MCRecordMediator::kGang) return;
    const std::vector<MCGangRecord> records = model->getGangRecord();
    if (row >= static_cast<int>(records.size())) return;
    const uint32_t guildId = records[static_cast<size_t>(row)].guildid;
    const GangInfo* guild = nullptr;
    for (const auto& g : GangManager::getInstance()->getGangList())
        if (g->GangId == guildId) guild = g.get();
    // A guild that is not in GangManager's list ends the attempt without a tip.
    if (guild == nullptr) return;
    if (guild->ZhuizhaiNum == 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoRevenge);
        return;
    }
    auto* main = dynamic_cast<MCMainMediator*>(town()->getMediator(kMainScreen, true));
    if (main == nullptr) return;
    // The main screen is set to the guild before its situation is requested. Closing this screen
    // comes last, because setVisible(false) releases it.
    main->resetList(guildId);
    if (MCMainModel* m = main->model()) m->sendGetSituation(guildId);
    s->setVisible(false);
}

// ---------------------------------------------------------------- the records

MCRecordMediator* MCRecordModel::screen() const { return dynamic_cast<MCRecordMediator*>(getMediator()); }

MCRecordModel::~MCRecordModel() {
    // The handles point back to this model, so they are removed before it is destroyed; a later
    // answer would otherwise call into a dead object. If inited() did not run, there is nothing to
    // remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kPersonalAnswer, m_onPersonal);
    ServerTool::getInstance()->removeMsg(kGangAnswer, m_onGang);
    ServerTool::getInstance()->removeMsg(kHijackAnswer, m_onHijack);
}

void MCRecordModel::inited() {
    m_listening = true;
    // Each id and handle registered here needs its counterpart in the destructor.
    ServerTool::getInstance()->listenMsg(kPersonalAnswer, m_onPersonal);
    ServerTool::getInstance()->listenMsg(kGangAnswer, m_onGang);
    ServerTool::getInstance()->listenMsg(kHijackAnswer, m_onHijack);
}

void MCRecordModel::sendGetPersonalRecord() { sendCommon(kPersonalRequest); }
void MCRecordModel::sendGetGangRecord() { sendCommon(kGangRequest); }
void MCRecordModel::sendGetHijackRecord() { sendCommon(kHijackRequest); }

void MCRecordModel::onPersonalRecordAns(TEvent* event) {
    const auto* a = bodyOf<MyBeHijackListAnswer>(event);
    // An answer without a body leaves the previous list and the display as they were.
    if (a == nullptr) return;
    m_personal.clear();
    for (const HijackData& d : a->data()) {
        MCPersonalRecord r;
        r.playerid = d.playerid();
        r.vip = d.vip();
        r.lv = d.lv();
        r.name = d.name();
        r.guildname = d.guildname();
        r.lostgold = d.lostgold();
        r.lostexp = d.lostexp();
        r.time = d.time();
        r.job = d.job();
        // A henchman id of 0 means none is known. The id is stored below even then, so canRevenge,
        // not an empty list, is what tells the cases apart.
        r.canRevenge = d.machai().id() != 0;
        r.machai.push_back(d.machai().id());
        r.fightcap = d.fightcap();
        r.gold = d.gold();
        r.exp = d.exp();
        for (const auto& [id, count] : idsWithCounts(d.itemid(), d.itemnum())) r.items.push_back({id, count});
        m_personal.push_back(std::move(r));
    }
    // Newest first, with equal times kept in the order the server sent. The stored list itself is
    // sorted, which keeps a button's row index pointing at the record drawn in that row.
    std::stable_sort(m_personal.begin(), m_personal.end(),
                     [](const MCPersonalRecord& x, const MCPersonalRecord& y) { return x.time > y.time; });
    if (MCRecordMediator* s = screen()) s->reloadPersonalData();
}

void MCRecordModel::onGangRecordAns(TEvent* event) {
    const auto* a = bodyOf<GuildBeHijackListAnswer>(event);
    if (a == nullptr) return;
    m_gang.clear();
    // The guild ids set the number of records; name and count are taken at the same index from
    // their own columns.
    for (int i = 0; i < a->guildid_size(); ++i)
        m_gang.push_back({a->guildid(i), cellAt(a->guildname(), i), cellAt(a->hijackcount(), i)});
    // Most plunders first: counts 3, 7, 7 become 7, 7, 3, and the two equal guilds keep their
    // order.
    std::stable_sort(m_gang.begin(), m_gang.end(),
                     [](const MCGangRecord& x, const MCGangRecord& y) { return x.hijackcount > y.hijackcount; });
    if (MCRecordMediator* s = screen()) s->reloadGangData();
}

void MCRecordModel::onHijackRecordAns(TEvent* event) {
    const auto* a = bodyOf<GuildHijackListAnswer>(event);
    if (a == nullptr) return;
    m_hijack.clear();
    // The names set the number of records. This list is not sorted, so the rows follow the order
    // of the answer.
    for (int i = 0; i < a->playername_size(); ++i)
        m_hijack.push_back({a->playername(i), cellAt(a->donate(), i), cellAt(a->job(), i)});
    if (MCRecordMediator* s = screen()) s->reloadHijackData();
}

}  // namespace fightNS
