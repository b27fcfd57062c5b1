#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The pets: three types (nine pets of the first, two of the second, none of the third), their
// degrees and materials, the pet window's texts, attribute names and percentage divisors.
namespace sample_data {

bool writeSamplePetTables(const std::string& root, std::string& error);
extern const TextRow kPetTexts[7];
// Attribute names the pets show beyond the henchmen's and the dragon totals' (the percentage
// divisors are the social data's row 7).
std::vector<table_writer::RecordBytes> petAttributeNames();

}  // namespace sample_data
