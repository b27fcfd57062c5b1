#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

struct ChatDataBase;

// One chat line as the chat window's rows and the chat strip draw it: the channel caption, the
// VIP mark (level 1 and up), the sender's name worded by channel and direction, and the content
// broken into lines by the glyph-width cache. Labels hang by their top-left corner from y 0
// downwards. The content size is (width, the content lines' height). Marks the line as the own
// player's when its sender is the own player. Main thread only.
cocos2d::Node* createChatNode(int fontSize, float width, ChatDataBase* line);
// The height createChatNode gives the same line, without building its labels: the chat's rows
// are measured all at once when it opens, and building each row's labels made opening a long
// chat take several frames. Sets isMine as createChatNode does. Main thread only.
float chatNodeHeight(int fontSize, float width, ChatDataBase* line);

// The caption of a chat type: 53 world, 55 guild, 54 private, 59 notice, 630 team, 53 any other.
std::string getStrForChannel(int type);
// Colours a label by the channel of types 0 to 4; other types keep its colour.
void setChatTypeLableState(cocos2d::Label* label, int type);
// A notice's (type 3) sender name is orange; other names keep their colour.
void setPlayNameTypeLableState(cocos2d::Label* label, int type);

// Where `content` breaks into lines: the byte length of each line in order. The first line has
// `firstRoom` points, every further one `room`; a line ends at the character whose width takes
// the sum to its room less 5. An ASCII byte is measured by its own cached width, any other
// character (stepped by its UTF-8 length) by the width under 128; a byte without a width counts 0.
std::vector<size_t> chatLineBreaks(const std::string& content, float firstRoom, float room);

}  // namespace fightNS
