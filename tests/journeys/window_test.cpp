// The real program, in a real window under Xvfb, with real clicks and keys.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/engine.h"
#include "support/child_process.h"
#include "support/virtual_screen.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::ChildProcess;
using support::Repeat;
using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

class Window : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_->Ready()) << server_->Output(); }

  std::string Display() const { return server_->Display(); }

  /// Kills the X server under the game, as a desktop that logs out takes its display away, and
  /// opens another for the next start.
  void LoseDisplay() {
    server_->Kill();
    server_ = std::make_unique<support::VirtualScreen>(kScreen);
    ASSERT_TRUE(server_->Ready()) << server_->Output();
  }

  /// The game's command line, in a home of its own and with no sound card.
  Words Game(const Words& environment = {}, const Words& flags = {}) const {
    Words command{"env", "-i", "HOME=" + home.Path().string(), "SDL_AUDIODRIVER=none", Display()};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(program);
    command.insert(command.end(), flags.begin(), flags.end());
    return command;
  }

  /// The output of an X client, here xdotool, xprop or xwininfo.
  std::string Ask(Words words) const {
    words.insert(words.begin(), {"env", Display()});
    ChildProcess client(words);
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    return client.Output();
  }
  std::string Xdotool(Words words) const {
    words.insert(words.begin(), "xdotool");
    return Ask(words);
  }

  /// Frames windows, and lets them fill the screen.
  void StartWindowManager() {
    manager_.emplace(Words{"env", "-i", "HOME=" + home.Path().string(), Display(), "openbox"});
    const auto managed = [this] {
      return Ask({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
             std::string::npos;
    };
    ASSERT_TRUE(Repeat([] {}, managed)) << manager_->Output();
  }

  /// Where the game's window lies on the screen, without the window manager's frame.
  struct Area {
    glm::ivec2 corner, size;
    bool operator==(const Area&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Area& area) {
      return out << area.size.x << "x" << area.size.y << " at " << area.corner.x << ","
                 << area.corner.y;
    }
  };
  std::string WindowId() const {
    return Split(Xdotool({"search", "--name", "Orvanta"}), "\n").front();
  }
  Area Geometry() const {
    const std::string info = Ask({"xwininfo", "-id", WindowId()});
    const auto read = [&info](const std::string& name) {
      const auto at = info.find(name + ":");
      return at == std::string::npos ? -1 : std::stoi(info.substr(at + name.size() + 1));
    };
    return {{read("Absolute upper-left X"), read("Absolute upper-left Y")},
            {read("Width"), read("Height")}};
  }
  bool FullScreen() const {
    return Ask({"xprop", "-id", WindowId(), "_NET_WM_STATE"}).find("_NET_WM_STATE_FULLSCREEN") !=
           std::string::npos;
  }

  /// At a point of the 1080×1920 screen, which the window shows as large as it can and centred.
  void Click(int x, int y, int times = 1) const {
    const float scale = std::min(window_.x / 1080.f, window_.y / 1920.f);
    const auto at = [scale](int room, int screen, int point) {
      return std::to_string(std::lround((room - screen * scale) / 2 + point * scale));
    };
    Xdotool({"search", "--name", "Orvanta", "mousemove", "--window", "%1", at(window_.x, 1080, x),
             at(window_.y, 1920, y), "click", "--repeat", std::to_string(times), "--delay", "100",
             "1"});
  }

  /// From the guide of a first start: its "Later", the settings' tab, and ten quick taps on the
  /// tab's title, which open the console.
  void OpenConsole() const {
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Repeat([] {}, Sent("Back_200")));
    ASSERT_TRUE(Repeat([&] { Click(972, 1830); }, Sent("Show_203")));
    Click(540, 190, 10);
  }

  void Resize(glm::ivec2 size) {
    Xdotool({"search", "--name", "Orvanta", "windowsize", "%1", std::to_string(size.x),
             std::to_string(size.y)});
    window_ = size;
  }
  /// Tells `Click` of a size that the game chose.
  void Sized(glm::ivec2 size) { window_ = size; }

  /// The game's own record of events tells how far it has come.
  std::function<bool()> Sent(const std::string& event, int timesBefore = 0) const {
    return [this, event, timesBefore] { return Times(event) > timesBefore; };
  }
  int Times(const std::string& event) const {
    const auto events = ReadFile(Events());
    int times = 0;
    for (auto at = events ? events->find('"' + event + '"') : std::string::npos;
         at != std::string::npos; at = events->find('"' + event + '"', at + 1)) {
      ++times;
    }
    return times;
  }
  Path Events() const { return home / ".local/share/orvanta/Events/analytics.jsonl"; }

  /// A number in the profile of a game that has ended; 0 when it has none.
  int StoredNumber(const std::string& key) const {
    const Path profile = home / ".local/share/orvanta/profile.db";
    sqlite3* store = nullptr;
    int number = 0;
    if (sqlite3_open_v2(profile.c_str(), &store, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* query = nullptr;
      sqlite3_prepare_v2(store, "SELECT value FROM store WHERE key = ?", -1, &query, nullptr);
      sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(query) == SQLITE_ROW) number = sqlite3_column_int(query, 0);
      sqlite3_finalize(query);
    }
    sqlite3_close(store);
    return number;
  }

  support::TempFolder home;
  Path program = ProgramFolder() / "orvanta";

 private:
  static constexpr const char* kScreen = "1920x1080x24";
  glm::ivec2 window_{540, 960};
  std::unique_ptr<support::VirtualScreen> server_ =
      std::make_unique<support::VirtualScreen>(kScreen);
  std::optional<ChildProcess> manager_;
};

TEST_F(Window, AFirstStartLeadsThroughAStageAndHomeAndTheNextStraightHome) {
  const auto kGuide = "Show_200", kHome = "Show_201", kResult = "Show_207";
  ChildProcess game(Game());
  ASSERT_TRUE(Repeat([] {}, Sent(kGuide))) << game.Output();
  // Portrait, and as tall as the 1080 pixels of the screen allow, short of room for a title bar.
  EXPECT_THAT(Xdotool({"search", "--name", "Orvanta", "getwindowgeometry", "%1"}),
              HasSubstr("Geometry: 540x960"));
  // A window of any other shape shows the game letterboxed, and clicks land where they are seen.
  Resize({1000, 700});
  ASSERT_TRUE(Repeat([&] { Click(540, 1550); }, Sent("NewPlay")));
  const auto closeTheVideoAndTap = [&] {
    Click(540, 1740);
    Xdotool({"key", "space"});
  };
  ASSERT_TRUE(Repeat(closeTheVideoAndTap, Sent(kResult)));
  // This one is sent on the way back to the menu.
  ASSERT_TRUE(Repeat([&] { Xdotool({"key", "Escape"}); }, Sent("xmas_snowcount")));
  EXPECT_EQ(game.Stop(), 0);
  EXPECT_THAT(game.Output(),
              testing::AllOf(HasSubstr("playing silently"), Not(HasSubstr("error"))));
  const std::string output = game.Output();
  const auto warning = output.find("no sound device");
  EXPECT_EQ(output.find("no sound device", warning + 1), std::string::npos) << "warned once";

  DeleteFile(Events());
  ChildProcess again(Game({"SDL_AUDIODRIVER=dummy"}));
  ASSERT_TRUE(Repeat([] {}, Sent(kHome))) << again.Output();
  ChildProcess second(Game());
  EXPECT_EQ(second.Wait(), 1) << "two games on one profile";
  EXPECT_EQ(again.Stop(), 0) << again.Output();
  EXPECT_FALSE(Sent(kGuide)());
}

TEST_F(Window, AGameWhoseDisplayGoesAwayEndsInOneLineAndTheNextStartFindsWhatItSaved) {
  const Path crashReports = home / ".local/share/orvanta/Crashlog";
  // Status 1 and never a signal, a line that says why, and no crash report.
  const auto loseDisplayUnder = [&](ChildProcess& game, const std::string& where) {
    LoseDisplay();
    EXPECT_EQ(game.Wait(), 1) << where << ":\n" << game.Output();
    EXPECT_THAT(Split(Trim(game.Output()), "\n").back(), HasSubstr("The display went away"))
        << where;
    EXPECT_THAT(game.Output(), Not(HasSubstr("error"))) << where;
    EXPECT_TRUE(std::filesystem::is_empty(crashReports)) << where;
  };

  // On the home page, with the diamonds that the console gave a frame before.
  ChildProcess first(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_200"))) << first.Output();
  ASSERT_NO_FATAL_FAILURE(OpenConsole());
  Xdotool({"type", "zs@5000"});
  Xdotool({"key", "Return"});
  const int homeShown = Times("Show_201");
  ASSERT_TRUE(Repeat([&] { Click(108, 1830); }, Sent("Show_201", homeShown)));
  loseDisplayUnder(first, "on the home page");
  EXPECT_EQ(StoredNumber("Diamond"), 5000);

  // Straight home, past the guide, where the VIP offer of a second start is closed; then into
  // Evening Star, with "Got it" under its guide and a tap.
  DeleteFile(Events());
  ChildProcess second(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_VIP"))) << second.Output();
  Xdotool({"key", "Escape"});
  ASSERT_TRUE(Repeat([&] { Click(890, 1441); }, Sent("NewPlay")));
  const auto closeTheGuideAndTap = [&] {
    Click(540, 1690);
    Xdotool({"key", "space"});
  };
  ASSERT_TRUE(Repeat(closeTheGuideAndTap, Sent("click_taptoplay")));
  std::this_thread::sleep_for(1s);
  loseDisplayUnder(second, "in a stage");
  EXPECT_FALSE(Sent("Show_200")());
  EXPECT_EQ(StoredNumber("PlayCount"), 1);

  // The profile opens as it was left, with no word of damage or of a spare copy.
  DeleteFile(Events());
  ChildProcess third(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_201"))) << third.Output();
  EXPECT_EQ(third.Stop(), 0);
  EXPECT_THAT(third.Output(), Not(HasSubstr("profile")));
  EXPECT_EQ(StoredNumber("Diamond"), 5000);
  EXPECT_EQ(StoredNumber("PlayCount"), 1);
}

TEST_F(Window, AnInstalledGameStartsFarFromItsBuildAndItsDesktopEntryNamesIt) {
  const Path prefix = home / "installed game";
  ChildProcess install(
      {"cmake", "--install", ProgramFolder().string(), "--prefix", prefix.string()});
  ASSERT_EQ(install.Wait(), 0) << install.Output();
  program = prefix / "bin/orvanta";
  const Path icon = prefix / "share/icons/hicolor/scalable/apps/orvanta.svg";
  EXPECT_TRUE(FileExists(icon));
  const auto entry = ReadFile(prefix / "share/applications/orvanta.desktop");
  ASSERT_TRUE(entry);
  EXPECT_THAT(*entry, testing::AllOf(HasSubstr("\nExec=\"" + program.string() + "\"\n"),
                                     HasSubstr("\nIcon=" + icon.string() + "\n")));

  ChildProcess game(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_200"))) << game.Output();
  EXPECT_EQ(game.Stop(), 0) << game.Output();
}

TEST_F(Window, WhatCannotRunSaysWhyInOneLine) {
  const auto expectEnd = [](const Words& command, int status, const char* words) {
    ChildProcess game(command);
    EXPECT_EQ(game.Wait(), status) << words;
    EXPECT_THAT(game.Output(), HasSubstr(words));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  };
  expectEnd(Game({}, {"--version"}), 0, "Orvanta 1.");
  expectEnd(Game({}, {"--festival-end", "soon"}), 2, "not a date");
  expectEnd(Game({}, {"--loud"}), 2, "--loud");
  expectEnd(Game({"DISPLAY="}), 1, "no display");
  expectEnd(Game({"MESA_GLES_VERSION_OVERRIDE=2.0"}), 1, "OpenGL ES 3");
  copy_file(program, home / "orvanta");
  program = home / "orvanta";
  expectEnd(Game(), 1, "data is missing");
}

TEST_F(Window, F11AndAltEnterSwitchFullScreenWhereEscapeStaysTheBackKey) {
  ASSERT_NO_FATAL_FAILURE(StartWindowManager());
  ChildProcess game(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_200"))) << game.Output();
  const Area windowed = Geometry();
  const Area screen{{0, 0}, {1920, 1080}};
  Xdotool({"key", "F11"});
  ASSERT_TRUE(Repeat([] {}, [&] { return FullScreen() && Geometry() == screen; })) << Geometry();
  // The guide's "Later".
  Xdotool({"key", "Escape"});
  ASSERT_TRUE(Repeat([] {}, Sent("Back_200")));
  EXPECT_TRUE(FullScreen());
  // The store's tab, letterboxed across the screen.
  Sized(screen.size);
  ASSERT_TRUE(Repeat([&] { Click(540, 1830); }, Sent("Show_202")));
  Xdotool({"key", "alt+Return"});
  EXPECT_TRUE(Repeat([] {}, [&] { return !FullScreen() && Geometry() == windowed; }))
      << Geometry() << " and not " << windowed;
  EXPECT_EQ(game.Stop(), 0);
  EXPECT_THAT(game.Output(), Not(HasSubstr("error")));
}

TEST_F(Window, TheFullScreenKeysAreNeverTheGamesOwn) {
  ASSERT_NO_FATAL_FAILURE(StartWindowManager());
  ChildProcess game(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_200"))) << game.Output();
  ASSERT_NO_FATAL_FAILURE(OpenConsole());
  // Were either of the switches Enter, the console would take 500 diamonds and close.
  Xdotool({"type", "zs@500"});
  Xdotool({"key", "alt+Return"});
  ASSERT_TRUE(Repeat([] {}, [&] { return FullScreen(); }));
  Xdotool({"key", "alt+KP_Enter"});
  ASSERT_TRUE(Repeat([] {}, [&] { return !FullScreen(); }));
  Xdotool({"type", "0"});
  Xdotool({"key", "Return"});
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(game.Stop(), 0);
  EXPECT_EQ(StoredNumber("Diamond"), 5000);
}

TEST_F(Window, TheWindowOpensWhereItWasLeftUnlessThatNoLongerFitsTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartWindowManager());
  // Each run but the first goes straight home, where the first puts the guide.
  const auto run = [&](const Words& environment = {}) {
    DeleteFile(Events());
    auto game = std::make_unique<ChildProcess>(Game(environment));
    EXPECT_TRUE(Repeat([] {}, Sent("Show_201"))) << game->Output();
    return game;
  };
  auto game = run();
  Resize({600, 900});
  Xdotool({"search", "--name", "Orvanta", "windowmove", "%1", "100", "50"});
  ASSERT_TRUE(Repeat([] {}, [&] { return Geometry().size == glm::ivec2(600, 900); }));
  const Area left = Geometry();
  EXPECT_EQ(game->Stop(), 0);
  EXPECT_TRUE(FileExists(home / ".local/state/orvanta/window"));

  game = run();
  EXPECT_EQ(Geometry(), left);
  Xdotool({"key", "F11"});
  ASSERT_TRUE(Repeat([] {}, [&] { return FullScreen(); }));
  EXPECT_EQ(game->Stop(), 0);
  // Full screen from the start, and still knowing its window.
  game = run();
  EXPECT_TRUE(FullScreen());
  Xdotool({"key", "F11"});
  EXPECT_TRUE(Repeat([] {}, [&] { return !FullScreen() && Geometry() == left; })) << Geometry();
  EXPECT_EQ(game->Stop(), 0);

  const Path state = home / "state";
  const std::pair<const char*, glm::ivec2> kept[] = {
      {"size 600 900\ncorner 5000 5000\n", {600, 900}},
      {"size 3000 3000\ncorner 0 0\n", {540, 960}},
      {"\x89PNG\r\n", {540, 960}},
  };
  for (const auto& [text, size] : kept) {
    ASSERT_TRUE(WriteFile(state / "orvanta/window", text));
    game = run({"XDG_STATE_HOME=" + state.string()});
    const Area area = Geometry();
    EXPECT_EQ(area.size, size) << area << " from " << text;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(area.corner, glm::ivec2(0))) &&
                glm::all(glm::lessThanEqual(area.corner + area.size, glm::ivec2(1920, 1080))))
        << area << " is not all on the screen";
    EXPECT_EQ(game->Stop(), 0);
    EXPECT_THAT(game->Output(), Not(HasSubstr("error")));
  }
}

}  // namespace
