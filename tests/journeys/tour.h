#pragma once

#include "game/localization/simple_localization.h"
#include "journeys/economy/shopper.h"
#include "support/proofreader.h"

namespace game {

/// A player who proofreads every screen on the way, in one language. With `ORVANTA_SHOTS` naming a
/// folder, each stop is also saved there as `LANGUAGE/NUMBER-STOP.png`.
class Tour : public Shopper {
 public:
  /// `firstStop` numbers the pictures, so that those of several tours sort in order.
  Tour(SystemLanguage language, int firstStop, support::PlayerOptions options = {})
      : Shopper(AtFewFrames(std::move(options))),
        language_(language),
        proofreader_(language),
        stop_(firstStop) {}

  /// Starts in English and changes the language at home, so that a text left behind shows.
  void ArriveAndChangeLanguage() {
    Arrive();
    SimpleLocalization::Instance().SetLanguage(language_);
  }

  /// Waits for `object` to appear and come to rest, and reads the screen.
  void Stop(std::string_view name, std::string_view object, double rest = 0.6) {
    EXPECT_TRUE(Until(object, 30)) << name;
    Wait(rest);
    EXPECT_TRUE(Shown(object)) << name << ": " << object << " has gone";
    for (const std::string& fault : proofreader_.Faults()) ADD_FAILURE() << name << ": " << fault;
    SavePicture(name);
  }

  /// The same, and leaves by the back key, which must close it.
  void Visit(std::string_view name, std::string_view object) {
    Stop(name, object);
    Back();
    Settle();
    EXPECT_FALSE(Shown(object)) << object << " does not close";
  }

  /// Stops at each screenful of the page's list.
  void StopAlongList(std::string_view name, std::string_view object, int screenfuls) {
    for (int page = 1; page <= screenfuls; ++page) {
      if (page > 1) Wheel({540, 1400}, -6);
      Stop(fmt::format("{}-{}", name, page), object);
    }
  }

 private:
  static support::PlayerOptions AtFewFrames(support::PlayerOptions options) {
    options.fps = 20;
    return options;
  }

  void SavePicture(std::string_view name) {
    const char* shots = std::getenv("ORVANTA_SHOTS");
    if (!shots) return;
    const Path folder = Path(shots) / LanguageName(language_);
    create_directories(folder);
    EXPECT_TRUE(Shot(folder / fmt::format("{:03}-{}.png", stop_++, name), 0.5f));
  }

  SystemLanguage language_;
  support::Proofreader proofreader_;
  int stop_;
};

}  // namespace game
