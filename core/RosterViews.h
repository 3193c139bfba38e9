#pragma once
#include "platform/GameObject.h"

// The main scene's lists that show the roster and the history. The game manager finds the
// first active one in the loaded scenes when the roster or the history changes and skips
// the call when none is active, so it never depends on the windows being there.
class ICatStorageList {
 public:
  virtual ~ICatStorageList() = default;
  virtual void AddContainer(engine::GameObject& catGO) = 0;
  virtual void DestroyContainer(engine::GameObject& catGO) = 0;
};

class IRehomeHistoryList {
 public:
  virtual ~IRehomeHistoryList() = default;
  virtual void AddRehomeHistoryContainer(engine::GameObject& rehomeRecordGO) = 0;
};
