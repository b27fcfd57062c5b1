#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RedGiftNotify;

// What a conversion beyond the last value becomes: nothing (texts shown to the player), or the
// conversion as it stands (addresses and table texts that a later step fills further).
enum class UnfilledConversion { Empty, Kept };

// The one filler of text patterns from the server, from tables and from settings (row titles,
// red-gift notices, table texts, service addresses), so one pattern reads the same everywhere.
// The pattern is never handed to printf: a conversion ("%s", "%d", "%02d", ...) takes the next
// value as text, "%%" is one "%", and anything else is copied as it stands. A conversion beyond
// the last value is never a read of a value we were not given: it is filled as `unfilled` says.
// Width and the "-" and "0" flags pad the value; a precision cuts a "%s" value. The result holds
// at most `capacity` - 1 bytes (the room of a zero-terminated buffer of `capacity` bytes), cut
// before a UTF-8 sequence that would not fit.
std::string fillPattern(const std::string& pattern, const std::vector<std::string>& values, size_t capacity,
                        UnfilledConversion unfilled = UnfilledConversion::Empty);

// Capacity of a text built for the client's own use, with no buffer behind it.
constexpr size_t kUnboundedText = SIZE_MAX;

// Room of the shared formatting buffer that row titles are built in.
constexpr size_t kRowTitleCapacity = 512;
// Room of the chat text of a red-gift notice.
constexpr size_t kRedGiftTextCapacity = 255;

// The chat text of a red-gift notice: the announcing text filled with the notice's `argv`.
// No argument fills the text with one empty string; more than three leave the text empty.
std::string redGiftChatText(const std::string& pattern, const std::vector<std::string>& argv);
std::string redGiftChatText(const std::string& pattern, const RedGiftNotify& notice);

// A worship multiplier as shown: two decimals, then trailing zeros and a trailing point
// dropped (1.50 -> "1.5", 2.00 -> "2").
std::string multiplierText(float rate);
