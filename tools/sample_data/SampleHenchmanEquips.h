#pragma once
// The first-generation henchman equipment of the sample data, read both by the sample data's
// writer (MaChaiEquipSet rows) and by the local game server (what an accepted compose takes
// from the henchman bag and gives), so the two never differ.
namespace sample_data {

struct HenchmanEquipRow {
    int id;
    const char* name;
    const char* icon;
    int quality, level, kind;  // kind 1 equipment, 2 a piece
    int materials[3][2];       // (item, count), item 0 = unused
    int attr[3];               // life, attack, defence
};

// The blade and its piece; the armour is a chain of two levels: one mirror and two scraps,
// the mirror made of three scraps, so five scraps make the armour.
inline constexpr HenchmanEquipRow kHenchmanEquips[] = {
    {92001, "佣兵刀", "hequip_blade.png", 1, 0, 1, {}, {}},
    {92002, "佣兵刀碎片", "hequip_piece.png", 1, 0, 2, {}, {}},
    {92010, "佣兵甲", "hequip_armour.png", 2, 5, 1, {{92011, 1}, {92012, 2}}, {120, 0, 30}},
    {92011, "护心镜", "hequip_mirror.png", 1, 1, 2, {{92012, 3}}, {}},
    {92012, "铁片", "hequip_scrap.png", 0, 1, 2, {}, {}},
};

inline const HenchmanEquipRow* henchmanEquip(int id) {
    for (const HenchmanEquipRow& r : kHenchmanEquips)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace sample_data
