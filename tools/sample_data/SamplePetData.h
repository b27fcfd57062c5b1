#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The pets: three types (nine pets of the first, two of the second, none of the third), their
// degrees and materials, the pet window's texts, attribute names and percentage divisors.
namespace sample_data {

bool writeSamplePetTables(const std::string& root, std::string& error);
extern const TextRow kPetTexts[2];
// Rows of other writers' tables the pets need.
std::vector<table_writer::RecordBytes> petAttributeNames();
table_writer::RecordBytes petDivisorRow();

}  // namespace sample_data
