#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The chat's texts: channel captions, the wording of private lines and the notices of sending
// and of the line popup; the player view's buttons (UISet row 12), open from level 1. The chat
// function (row 37) stays closed. The player view's rows: the divisors of its percentages
// (formula row 7), a life-grid stone drawn by the "8110" frames and the grid's slots opening
// with the levels.
namespace sample_data {

extern const TextRow kSocialTexts[19];

std::vector<table_writer::RecordBytes> withSocialFunctions(std::vector<table_writer::RecordBytes> rows);
std::vector<table_writer::RecordBytes> socialFormulaRows();
std::vector<table_writer::RecordBytes> socialStoneRows();
bool writeSampleSocialTables(const std::string& root, std::string& error);

}  // namespace sample_data
