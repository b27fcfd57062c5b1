#pragma once
#include "SampleSettlementData.h"

// The chat's texts: channel captions, the wording of private lines and the notices of sending
// and of the line popup.
namespace sample_data {

extern const TextRow kSocialTexts[15];

}  // namespace sample_data
