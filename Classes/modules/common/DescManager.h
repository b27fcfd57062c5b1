#pragma once
#include <string>

namespace fightNS {

// The names the item tips print for equipment positions, jewel positions and item types, each
// a copy of a tagChinese row ("" when the row is missing). Stateless; made on first use.
class DescManager {
public:
    static DescManager* getInstance();

    // Positions 0 to 7: rows 69 to 76; any other: "".
    std::string getDescByEquipPos(int pos);
    // Positions 0 to 5: rows 572 to 577; any other: "".
    std::string getDescByJewerlyPos(int pos);
    // The item type's caption row (the one table of item kinds); unknown types: row 103.
    std::string getDescByItemPos(int type);
};

}  // namespace fightNS
