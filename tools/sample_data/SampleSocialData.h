#pragma once
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The chat's texts: channel captions, the wording of private lines and the notices of sending
// and of the line popup; the player view's buttons (UISet row 12), open from level 1. The chat
// function (row 37) stays closed.
namespace sample_data {

extern const TextRow kSocialTexts[15];

std::vector<table_writer::RecordBytes> withSocialFunctions(std::vector<table_writer::RecordBytes> rows);

}  // namespace sample_data
