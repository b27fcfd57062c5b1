#pragma once
#include <string>

namespace fightNS {

// The text-table row `id` as text; empty when the table has no such row.
std::string loginText(int id);

}  // namespace fightNS
