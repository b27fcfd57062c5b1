/*
 * Checks that fields of the map, monster and behaviour tree messages sit under their expected
 * numbers, and that nested map lists survive a round trip. A parameterised test takes one case per
 * field, encodes the value 1 by hand under the case's number and reads it through the generated
 * getter, then writes the adjacent numbers and expects the default. The generated serialiser takes
 * no part in these cases, so a writer and a reader that agree on a wrong number cannot hide it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "BehaviorTreeData.pb.h"
#include "LayerSetD.pb.h"
#include "MapAreaSetD.pb.h"
#include "MapSetD.pb.h"
#include "MonsterAppearSetD.pb.h"
#include "MonsterGroupSetD.pb.h"
#include "MonsterSetD.pb.h"

namespace {

// A varint field written by hand: the tag (number << 3, wire type 0), then the value.
std::string varint(uint64_t v) {
    std::string out;
    do {
        // Seven bits go out per byte, lowest first, with the high bit set while more remain: 300
        // gives 0xAC, then 0x02. The loop body runs at least once, so 0 still gives one byte.
        uint8_t b = v & 0x7f;
        v >>= 7;
        out.push_back(static_cast<char>(v ? (b | 0x80) : b));
    } while (v);
    return out;
}
// Tags are varints too, so from number 16 on they take two bytes: 16 * 8 is 128, written 0x80
// 0x01.
std::string varintField(int number, uint64_t value) { return varint(static_cast<uint64_t>(number) << 3) + varint(value); }

// One row of the table; the name ends up in the test name, so it has to be unique and made of
// letters, digits or underscores.
struct FieldCase {
    const char* name;
    int number;
    std::function<int64_t(const std::string&)> read;  // parses the bytes, returns the field
};

// Hides the message type behind one function signature, so cases for different messages fit in one
// table. The caller has to name M: it cannot be deduced from a lambda, but a lambda without
// captures converts to the function pointer once M is fixed.
template <class M>
std::function<int64_t(const std::string&)> field(int64_t (*get)(const M&)) {
    return [get](const std::string& bytes) -> int64_t {
        M m;
        // -999 is neither the 1 nor the 0 the test expects, so a failed parse cannot pass for a
        // value.
        if (!m.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return -999;
        return get(m);
    };
}

class FieldNumbers : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldNumbers, AFieldWrittenUnderItsNumberReadsBack) {
    // A neighbour number must not land in the field either.
    EXPECT_EQ(GetParam().read(varintField(GetParam().number, 1)), 1);
    // Both neighbours share one buffer. Whether such a number is another field or unknown, the
    // parse has to succeed and leave the tested field at 0.
    std::string neighbours = varintField(GetParam().number + 1, 1);
    // Number 1 has no lower neighbour: 0 is not a legal field number, and its tag would make the
    // parse fail.
    if (GetParam().number > 1) neighbours += varintField(GetParam().number - 1, 1);
    EXPECT_EQ(GetParam().read(neighbours), 0);
}

using namespace toolData::mapData;
using namespace toolData::behavior;

// The lambdas state int64_t as their return type, so getters of other scalar types still convert
// to the one pointer type that field() takes. A number that is off by one fails both checks: the
// first reads 0, the second 1.
INSTANTIATE_TEST_SUITE_P(
    MapMonsterTree, FieldNumbers,
    ::testing::Values(
        FieldCase{"mapAutoid", 2, field<MapSetD>([](const MapSetD& m) -> int64_t { return m.autoid(); })},
        FieldCase{"mapHeight", 10, field<MapSetD>([](const MapSetD& m) -> int64_t { return m.mapheight(); })},
        FieldCase{"mapWidth", 12, field<MapSetD>([](const MapSetD& m) -> int64_t { return m.mapwidth(); })},
        FieldCase{"layerId", 4, field<LayerSetD>([](const LayerSetD& m) -> int64_t { return m.id(); })},
        FieldCase{"layerIsLoopX", 8, field<LayerSetD>([](const LayerSetD& m) -> int64_t { return m.isloopx(); })},
        FieldCase{"layerIsMain", 10, field<LayerSetD>([](const LayerSetD& m) -> int64_t { return m.ismainlayer(); })},
        FieldCase{"layerLoopWidth", 13, field<LayerSetD>([](const LayerSetD& m) -> int64_t { return m.loopwidth(); })},
        FieldCase{"layerSpeedReduY", 19,
                  field<LayerSetD>([](const LayerSetD& m) -> int64_t { return m.speedreduy(); })},
        FieldCase{"areaEnd", 2, field<MapAreaSetD>([](const MapAreaSetD& m) -> int64_t { return m.endstagepos(); })},
        FieldCase{"areaId", 4, field<MapAreaSetD>([](const MapAreaSetD& m) -> int64_t { return m.id(); })},
        FieldCase{"areaStart", 9,
                  field<MapAreaSetD>([](const MapAreaSetD& m) -> int64_t { return m.startstagepos(); })},
        FieldCase{"monsterCamp", 1,
                  field<monster::MonsterSetD>([](const monster::MonsterSetD& m) -> int64_t { return m.camptype(); })},
        FieldCase{"monsterId", 2,
                  field<monster::MonsterSetD>([](const monster::MonsterSetD& m) -> int64_t { return m.id(); })},
        FieldCase{"monsterBuilding", 3,
                  field<monster::MonsterSetD>([](const monster::MonsterSetD& m) -> int64_t { return m.isbuilding(); })},
        FieldCase{"monsterName", 4,
                  field<monster::MonsterSetD>([](const monster::MonsterSetD& m) -> int64_t { return m.monstername(); })},
        FieldCase{"appearSetId", 2, field<monster::MonsterAppearSetD>([](const monster::MonsterAppearSetD& m) -> int64_t {
                      return m.monstersetid();
                  })},
        FieldCase{"appearShowType", 5, field<monster::MonsterAppearSetD>([](const monster::MonsterAppearSetD& m) -> int64_t {
                      return m.showouttype();
                  })},
        FieldCase{"groupId", 1, field<monster::MonsterGroupSetD>([](const monster::MonsterGroupSetD& m) -> int64_t {
                      return m.groupid();
                  })},
        FieldCase{"treeId", 1, field<BehaviorTreeSetD>([](const BehaviorTreeSetD& m) -> int64_t { return m.behaviorid(); })},
        // childrencount is field 4 in the plain nodes and action nodes, 5 in sub-behaviour nodes.
        FieldCase{"sequenceChildren", 4,
                  field<SequenceBNodeSetD>([](const SequenceBNodeSetD& m) -> int64_t { return m.childrencount(); })},
        FieldCase{"sequenceKind", 8,
                  field<SequenceBNodeSetD>([](const SequenceBNodeSetD& m) -> int64_t { return m.nodetype(); })},
        FieldCase{"sequenceSort", 14,
                  field<SequenceBNodeSetD>([](const SequenceBNodeSetD& m) -> int64_t { return m.sortidx(); })},
        FieldCase{"randomWeight", 16,
                  field<RandomBNodeSetD>([](const RandomBNodeSetD& m) -> int64_t { return m.weightiness(); })},
        FieldCase{"actionChildren", 4,
                  field<ActionBNodeSetD>([](const ActionBNodeSetD& m) -> int64_t { return m.childrencount(); })},
        FieldCase{"actionExcuse", 5,
                  field<ActionBNodeSetD>([](const ActionBNodeSetD& m) -> int64_t { return m.excuseid(); })},
        FieldCase{"actionIdx", 7, field<ActionBNodeSetD>([](const ActionBNodeSetD& m) -> int64_t { return m.idx(); })},
        FieldCase{"actionKind", 9,
                  field<ActionBNodeSetD>([](const ActionBNodeSetD& m) -> int64_t { return m.nodetype(); })},
        FieldCase{"actionSort", 18,
                  field<ActionBNodeSetD>([](const ActionBNodeSetD& m) -> int64_t { return m.sortidx(); })},
        FieldCase{"actionWeight", 20,
                  field<ActionBNodeSetD>([](const ActionBNodeSetD& m) -> int64_t { return m.weightiness(); })},
        FieldCase{"referenceId", 3,
                  field<BehaviorBNodeSetD>([](const BehaviorBNodeSetD& m) -> int64_t { return m.behaviorid(); })},
        FieldCase{"referenceChildren", 5,
                  field<BehaviorBNodeSetD>([](const BehaviorBNodeSetD& m) -> int64_t { return m.childrencount(); })},
        FieldCase{"referenceSort", 15,
                  field<BehaviorBNodeSetD>([](const BehaviorBNodeSetD& m) -> int64_t { return m.sortidx(); })},
        FieldCase{"intParamValue", 3,
                  field<ActionNodeIntSetD>([](const ActionNodeIntSetD& m) -> int64_t { return m.paramvalue(); })},
        FieldCase{"catalogueCurId", 2,
                  field<BehaviorDefineSetD>([](const BehaviorDefineSetD& m) -> int64_t { return m.curid(); })}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills one entry at each level of the nested lists and reads the values from a second message, so
// they can only come from the bytes.
TEST(MapFields, CellBytesAndNestedListsRoundTrip) {
    MapSetD map;
    map.set_mapwidth(95);
    // The length 3 is needed because the data holds a zero byte, where a plain C string would end.
    map.set_celldata(std::string("\x01\x00\x02", 3));
    map.add_layers()->add_images()->set_id(4);
    map.add_monstergroups()->add_monsterappears()->set_monstersetid(7);
    map.add_areadatas()->set_startstagepos(100);
    MapSetD back;
    std::string bytes = map.SerializeAsString();
    ASSERT_TRUE(back.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_EQ(back.celldata(), std::string("\x01\x00\x02", 3));
    EXPECT_EQ(back.layers(0).images(0).id(), 4);
    EXPECT_EQ(back.monstergroups(0).monsterappears(0).monstersetid(), 7);
    EXPECT_EQ(back.areadatas(0).startstagepos(), 100);
    // The full name carries the package, so moving the message to another package fails here.
    EXPECT_EQ(back.GetTypeName(), "toolData.mapData.MapSetD");
}

}  // namespace
