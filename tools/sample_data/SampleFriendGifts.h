#pragma once

// The friends' stamina gifts, shared by the sample data writer (formula row 15) and the local
// game server, which pays a taken gift by them: the stamina a gift gives, the gifts given and
// taken a day, and the month card's and the lifetime card's multipliers.
namespace sample_data {

inline constexpr float kStaminaPerGift = 5.0f;
inline constexpr float kGiftsGivenADay = 30.0f, kGiftsTakenADay = 30.0f;
inline constexpr float kMonthCardGiftTimes = 2.0f, kLifetimeCardGiftTimes = 1.5f;

}  // namespace sample_data
