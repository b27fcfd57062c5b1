#pragma once

// The ids the data hub's models and the guild hub listen to; the hub target's first byte picks
// one of them (modulo the count), and its seed writer writes one seed per id in this order.
constexpr int kHubFuzzIds[] = {10,  48,  353, 134, 136, 77,  91,  93,  95,  96,  193, 50,  264, 269, 271,
                               345, 355, 357, 409, 244, 422, 468, 191, 668, 638, 46,  27,  33,  146, 301,
                               391, 620, 726, 732, 745, 784, 786, 793, 349, 189, 351, 403, 11,  12,  24,
                               25,  275, 286, 292, 294, 362, 363, 413, 156, 158, 160, 162, 172, 303,
                               305, 307, 309, 311, 313, 315, 317, 319, 321, 323, 325, 327, 329, 331,
                               333, 335, 337, 412};
constexpr int kHubFuzzIdCount = static_cast<int>(sizeof(kHubFuzzIds) / sizeof(kHubFuzzIds[0]));
