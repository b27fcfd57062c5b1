/*
 * Gives the judge tests a controlled world: combat tables built in memory, written as binary files
 * and loaded into the shared GameConfigData store, plus a record of the messages the judge posts.
 * A test changes the staged rows and calls loadTables, without which the judge still sees the
 * former tables. SetUp and TearDown set and put back global state, namely the player id, the
 * entity manager slot and the message listeners, so their order matters. ReferenceRand stands
 * beside this as an independent copy of the judge's generator for predicting draws.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "CombatFormula.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "framework/comm/FakeClock.h"
#include "framework/inc/TableTestSupport.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"

// The battle generator's recurrence, stepped with whole numbers: a seed that is a whole
// number keeps the state whole, so the remainder is exact.
class ReferenceRand {
public:
    explicit ReferenceRand(uint64_t seed) : state_(seed) {}
    double next() {
        const uint64_t m = 2147483648ull;
        // Seed 1 gives d = 32719, so the state becomes 65438 and the draw about 0.0000305. The
        // state is at most 2^31, which keeps the product far inside 64 bits. At d = m / 2 the
        // state is 2^31 and the draw slightly exceeds 1; a state of 0 stays 0 for good.
        const uint64_t d = (state_ * 32719ull) % (m - 1);
        state_ = d <= m / 2 ? 2 * d : 2 * (m - d) + 1;
        return static_cast<double>(state_) / static_cast<double>(m - 1);
    }

private:
    uint64_t state_;
};

// Tests fill this by position, as in {3001, 150, 0, 7} for id, percent, spread and flat, so
// reordering the fields would silently change what they mean.
struct SkillRow {
    int id;
    int percent = 100;
    int spread = 0;
    int flat = 0;
    int coolDown = 0;
    int maxHits = 0;
};

struct MonsterRow {
    // Deliberately not explicit, so that a list such as {{111001}} converts to rows.
    MonsterRow(int rowId) : id(rowId) {}  // NOLINT: rows are written as {id}
    int id;
    int hp = 0, attack = 0, defence = 0, crit = 0, critResist = 0, hit = 0, dodge = 0, level = 0;
    int damageReduce = 0, damageAdd = 0, aiParam = 0, kind = 1, talkId = 0;
    std::string aiName;
};

// Combat tables written by the table writer into a fresh search path and loaded into the store;
// the messages the judge posts are recorded. No entity manager unless a test installs one.
class JudgeTest : public TableDirTest {
protected:
    static constexpr uint64_t kOwnId = 7777;

    // The base class goes first because loadTables writes files into the directory it prepares.
    // The four formula records start present but with a count of 0, so no column can be read and
    // the factors stay neutral; dropFormula instead tests a record that is absent.
    void SetUp() override {
        TableDirTest::SetUp();
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(kOwnId);
        fightNS::IBattleInterface::entityManager = nullptr;
        for (int id : {611, 613, 633, 634}) TMessage::getInstance()->listenMsg(id, handle_);
        // Neutral formula constants unless a test writes others.
        formulas_ = {{2, {}}, {3, {}}, {7, {}}, {36, {}}};
        loadTables();
    }

    // The manager holds raw entity pointers, and as members entities_ would be destroyed before
    // manager_, hence the explicit reset. The listeners must go while the fixture still exists,
    // because handle_ calls back into it.
    void TearDown() override {
        manager_.reset();  // before the entities it lists
        for (int id : {611, 613, 633, 634}) TMessage::getInstance()->removeMsg(id, handle_);
        fightNS::IBattleInterface::entityManager = nullptr;
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(0);
        TableDirTest::TearDown();
    }

    // A formula-constant record with a count and values; `count` -1 takes the number of values.
    void formula(int id, std::vector<float> values, int count = -1) {
        // The count is stored apart from the values so that a test can declare fewer columns than
        // it writes.
        formulas_[id] = {count < 0 ? static_cast<int>(values.size()) : count, values};
    }
    void dropFormula(int id) { formulas_.erase(id); }

    // Rebuilds all four tables from the staged rows, whichever of them changed, and begins a new
    // battle so that missing constants are logged afresh.
    void loadTables() {
        using table_writer::RecordBytes;
        std::vector<RecordBytes> skills, formulas, monsters, henchmen;
        for (const SkillRow& s : skills_) {
            RecordBytes r(sizeof(tagSkillSet));
            // The numbers are byte offsets into the record struct, here and in the tables below.
            // They must follow any change of its layout, since nothing checks them at compile
            // time.
            r.i32(0, s.id).i32(478, s.percent).i32(482, s.maxHits).i32(486, s.flat).i32(490, s.coolDown)
                .i32(648, s.spread);
            skills.push_back(r);
        }
        for (const auto& [id, record] : formulas_) {
            RecordBytes r(sizeof(tagFormulaConstantSet));
            r.i32(0, id).i32(4, record.first);
            // Values follow the id at byte 0 and the count at byte 4, so column 3 lies at byte 20.
            for (size_t i = 0; i < record.second.size(); ++i) r.f32(8 + 4 * i, record.second[i]);
            formulas.push_back(r);
        }
        for (const MonsterRow& m : monsters_) {
            RecordBytes r(sizeof(tagMonsterSet));
            r.i32(0, m.id).i32(108, m.hp).i32(112, m.attack).i32(116, m.defence).i32(120, m.crit)
                .i32(124, m.critResist).i32(128, m.hit).i32(132, m.dodge).i32(136, m.level).i32(144, m.damageReduce)
                .i32(148, m.damageAdd).i32(152, m.aiParam).text(156, 120, m.aiName).i32(276, m.kind).i32(280, m.talkId);
            monsters.push_back(r);
        }
        for (const auto& [id, attack] : henchmen_) {
            RecordBytes r(sizeof(tagMaChaiSet));
            r.i32(0, id).i32(offsetof(tagMaChaiSet, baseAttr) + 4, attack);
            henchmen.push_back(r);
        }
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        load(store.m_SkillSet, "SkillSet", sizeof(tagSkillSet), skills);
        load(store.m_FormulaConstant, "FormulaConstant", sizeof(tagFormulaConstantSet), formulas);
        load(store.m_MonsterSet, "MonsterSet", sizeof(tagMonsterSet), monsters);
        load(store.m_MaChaiSet, "MaChaiSet", sizeof(tagMaChaiSet), henchmen);
        fightNS::combatFormulaNewBattle();
    }

    template <class Holder>
    void load(Holder& holder, const std::string& name, size_t unit, const std::vector<table_writer::RecordBytes>& rows) {
        const std::string file = "excelData/" + name + ".bin";
        write(file, table_writer::simpleTable(static_cast<int32_t>(unit), rows, name));
        // A negative result means failure; 0 passes.
        ASSERT_GE(holder.loadData(file.c_str()), 0) << name;
    }

    // An entity manager with the own hero (if any) and listed entities, installed in its slot.
    fightNS::EntityManager& installManager() {
        manager_ = std::make_unique<fightNS::EntityManager>();
        // The global slot gets a borrowed pointer; manager_ remains the owner.
        fightNS::IBattleInterface::entityManager = manager_.get();
        return *manager_;
    }
    fightNS::Entity& addEntity(uint64_t id, fightNS::EntityJudge* judge) {
        // Needs installManager first, since the entity is added to that manager's list. Each
        // entity is allocated on its own so that its address holds when the vector grows. The
        // judge is borrowed and must live as long as it may be looked up.
        entities_.push_back(std::make_unique<fightNS::Entity>());
        fightNS::Entity& e = *entities_.back();
        e.m_entityId = id;
        e.m_judge = judge;
        e.m_active = 1;
        manager_->m_entityList.push_back(&e);
        return e;
    }

    struct Posted {
        int id;
        std::vector<int32_t> ints;
        fightNS::HitPointsChange hp{};
        float hpAtPost = 0;
    };

    void onMessage(TEvent* event) {
        Posted p;
        event->getType(p.id);
        // The message id decides how the untyped data is read: two integers for 611, a
        // HitPointsChange for 613, one integer for 633 and 634. Listening to another id needs a
        // branch here if its data differs.
        if (p.id == 611) {
            const int32_t* v = static_cast<const int32_t*>(event->data);
            p.ints = {v[0], v[1]};
        } else if (p.id == 613) {
            p.hp = *static_cast<const fightNS::HitPointsChange*>(event->data);
            // Read while the message is being delivered, so a test can tell whether HP changed
            // before or after the post.
            p.hpAtPost = p.hp.judge->m_hp;
        } else {
            p.ints = {*static_cast<const int32_t*>(event->data)};
        }
        posted.push_back(p);
    }

    std::vector<Posted> postedOf(int id) const {
        std::vector<Posted> out;
        for (const Posted& p : posted)
            if (p.id == id) out.push_back(p);
        return out;
    }

    std::vector<SkillRow> skills_;
    // Record id -> declared count and the values actually written.
    std::map<int, std::pair<int, std::vector<float>>> formulas_;
    std::vector<MonsterRow> monsters_;
    std::map<int, int> henchmen_;  // henchman id -> base attack
    std::vector<Posted> posted;
    std::unique_ptr<fightNS::EntityManager> manager_;
    std::vector<std::unique_ptr<fightNS::Entity>> entities_;
    TEventHandle<JudgeTest> handle_{this, &JudgeTest::onMessage};
};
