#pragma once

#include "game/prelude.h"

namespace game {

/// A widget of the home page that is refreshed whenever the page is.
class IDataUpdate {
 public:
  virtual void OnDataUpdate() = 0;

 protected:
  ~IDataUpdate() = default;
};

}  // namespace game
