#pragma once
#include <string>

#include "core/CatType.h"
#include "platform/GameObject.h"

// The memory of one rehoming, on a persistent scene object of its own. Set once, never
// changed or removed.
class RehomeRecord : public engine::Behaviour<RehomeRecord> {
 public:
  std::string catName;
  CatType catType = CatType::normCat1;
  std::string ownerName;
  int ownerIndex = 0;

  void InitRehomeRecord(const std::string& catName, CatType catType, const std::string& ownerName, int ownerIndex);
  const std::string& GetCatName() const { return catName; }
  CatType GetCatType() const { return catType; }
  const std::string& GetOwnerName() const { return ownerName; }
  int GetOwnerIndex() const { return ownerIndex; }
};
