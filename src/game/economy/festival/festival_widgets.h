#pragma once

#include "game/prelude.h"

#include "game/home/list/data_update.h"

namespace game {

/// The home page's way to the daily tasks. It hides itself once the festival is over.
class DailyTaskButton final : public Component, public IDataUpdate {
 public:
  Handle<Object> redDot;

  void OnClick();
  void OnDataUpdate() override;
};

/// The home page's way to the gift shop. It hides itself once the festival is over.
class BuyGiftButton final : public Component, public IDataUpdate {
 public:
  Handle<Object> redDot;

  void OnClick();
  void OnDataUpdate() override;
};

/// Hides the snowflake counter once the festival is over.
class SnowBarButton final : public Component, public IDataUpdate {
 public:
  void OnDataUpdate() override;
};

/// Hides its object at the start, unless the festival is open.
class UIFestOpen final : public Component {
  void OnStart() override;
};

}  // namespace game
