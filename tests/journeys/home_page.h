#pragma once

#include <ranges>

#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/stage_menu_panel.h"
#include "support/player.h"

namespace game {

/// A returning player on the home page.
class HomePage : public support::Player {
 public:
  using Profile = std::initializer_list<std::pair<const char*, int>>;

  explicit HomePage(Profile profile = {}, support::PlayerOptions options = {})
      : Player(std::move(options)) {
    SkipFirstRun();
    // A new profile draws its unlock scheme by lot.
    Store().Set("new_lockstage", std::string("0"));
    for (const auto& [key, value] : profile) {
      // The unlock scheme is kept as text.
      if (key == std::string_view("new_lockstage")) {
        Store().Set(key, std::to_string(value));
      } else {
        Store().SetInt(key, value);
      }
    }
    EXPECT_TRUE(Menu());
    Settle();
  }

  static Facade& Game() { return Facade::Instance(); }
  static HomePanelStageButtonPool& Home() {
    return *Game().uiManager->stageMenuPanel->newHomePanel;
  }
  static MusicListPanel& List() { return *Home().childMusicListPanel; }

  void Settle() {
    Wait(1);
    EXPECT_TRUE(ClosePopUps());
  }

  /// The stages of the current tab, in order.
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (const auto& row : *List().selected) ids.push_back(row->id());
    return ids;
  }

  /// The stage's last row on the current tab, which is never the hot row.
  static StageElement& RowOf(int id) {
    const auto rows = std::views::reverse(*List().selected);
    const auto row = std::ranges::find(rows, id, [](const auto& each) { return each->id(); });
    if (row == rows.end()) throw std::out_of_range("The stage is not listed");
    return **row;
  }

  /// Turns the wheel until the stage's row is well in view, and gives its button.
  StageButtonUI& ScrollTo(int id) {
    for (int turns = 0; turns < 4; ++turns) {
      const Vec2 top = List().contentNode->Owner().ToWorld().Point({0, RowOf(id).top});
      const float below = -200 - top.y * kPixelsPerUnit;
      if (std::abs(below) < 200) break;
      Wheel({540, 1300}, -below / 220);
      Wait(0.6);
    }
    return *RowOf(id).stageButtonUI;
  }

  std::string ButtonOf(int id) { return ScrollTo(id).Owner().Name(); }

  /// Presses the control of that name on the stage's button.
  support::Outcome PressOn(int id, std::string_view name) {
    const Object& button = ScrollTo(id).Owner();
    for (const ReachableControl& control : Ui::Controls()) {
      if (control.object->Name() != name || !control.object->IsWithin(button)) continue;
      Press(control);
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << button.Name() << " has no " << name << " to press";
  }

  /// The parameters of the last event of that name since events were last taken.
  std::optional<platform::EventParams> Sent(std::string_view name) {
    std::optional<platform::EventParams> params;
    for (const support::SentEvent& event : TakeEvents()) {
      if (event.name == name) params = event.params;
    }
    return params;
  }
};

}  // namespace game
