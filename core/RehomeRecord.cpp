/*
 * Fills a rehoming record's four fields in one call, replacing their defaults by copies.
 */
#include "core/RehomeRecord.h"

void RehomeRecord::InitRehomeRecord(const std::string& catName_, CatType catType_, const std::string& ownerName_,
                                    int ownerIndex_) {
  catName = catName_;
  catType = catType_;
  ownerName = ownerName_;
  ownerIndex = ownerIndex_;
}
