/*
 * Runs the commands typed into the developers' console. A table maps each name to an action, and
 * small adapters turn plain functions into actions by parsing the first argument for them.
 * Commands that need the console itself, or several arguments, are written as actions directly.
 * Each action's result tells the caller whether to close the input or keep it. The effects go
 * straight to the profile, the game facade, static switches or the event handler.
 */
#include "game/tools/console/commands.h"

#include "game/ads/ads_agent.h"
#include "game/ads/ads_manager.h"
#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/home/scroll/top_tip_helper.h"
#include "game/localization/localization_overrides.h"
#include "game/stage/line/beat_point.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/line/line_stage_generate.h"
#include "game/tools/console/test_notifications.h"
#include "game/tools/debug/show_fps.h"
#include "game/tools/gm_controller.h"

namespace game {
namespace {

using enum CommandEnd;
using Arguments = std::span<const std::string>;
using Action = std::function<CommandEnd(GMController&, Arguments)>;

constexpr float kToastSeconds = 3;
/// A typed amount stops here, which leaves a balance room for what the player goes on to win.
constexpr int64_t kLargestBalance = 999'999'999;

// Gives an empty result for text that is not a number of the wanted type. Text asked for as a
// string always passes.
template <class T>
std::optional<T> Parse(const std::string& text) {
  if constexpr (std::is_same_v<T, int>) {
    return ParseInt(text);
  } else if constexpr (std::is_same_v<T, float>) {
    const auto value = ParseFloat(text);
    // Infinity and NaN count as bad values, so they reach no setting.
    return value && std::isfinite(*value) ? value : std::nullopt;
  } else {
    return text;
  }
}

// Arguments typed after such a command are ignored.
Action Plain(void (*run)()) {
  return [run](GMController&, Arguments) {
    run();
    return CloseInput;
  };
}

/// A command with one argument, without which it is rejected.
template <class T>
Action Taking(void (*run)(T), CommandEnd onBadValue = KeepInput) {
  // Only the first argument is read. A missing one keeps the input open whatever onBadValue says,
  // so that choice matters only for text that does not parse.
  return [=](GMController&, Arguments arguments) {
    if (arguments.empty()) return KeepInput;
    const auto value = Parse<T>(arguments[0]);
    if (!value) return onBadValue;
    run(*value);
    return CloseInput;
  };
}

/// The same, but a bad number just does nothing.
template <class T>
Action IfNumber(void (*run)(T)) {
  return Taking(run, CloseInput);
}

void Toast(const std::string& text) { Game().ShowMessagePanel(text, false, true, kToastSeconds); }

/// As much of `amount` as the balance has room for.
int Fitting(int amount, int64_t balance) {
  // The bounds lie on either side of 0, so the result is between 0 and `amount` and fits an int.
  // With a balance of 999,999,900, an amount of 500 becomes 99. With a balance already over the
  // limit, a positive amount becomes 0 instead of taking something away. The sums are done in 64
  // bits.
  return static_cast<int>(std::clamp<int64_t>(amount,
                                              std::min(int64_t{0}, -kLargestBalance - balance),
                                              std::max(int64_t{0}, kLargestBalance - balance)));
}

void AddSnowflakes(int amount) {
  // This setter takes the new total, not the amount to add.
  Profile().SetSnowFlower(Profile().SnowFlower() + Fitting(amount, Profile().SnowFlower()));
  Game().TryUnlockSkin();
}

void SetLineOffset(float seconds) {
  LineStageGenerate::s_lineOffset = seconds;
  Toast(fmt::format("lineOffset:{}", seconds));
}

void SetTestMode(int mode) {
  Profile().SetTestMode(mode);
  Toast("TEST MODE");
}

void SetFestival(std::string open) {
  // The first setter gets the text while it is still whole. The second may take it over, so the
  // two calls cannot change places.
  Profile().SetFestTriple_Open(open);
  Profile().SetFest_Open(std::move(open));
  // The profile is written even when there is no tip helper to switch off.
  if (TopTipHelper::instance) TopTipHelper::instance->OnorOff(false);
}

// The first message appears before the save is asked for. The second comes from the callback, once
// the outcome is known.
void Save() {
  Toast("GM命令存档执行");
  EventHandler::ExecuteEvent(EventConst::SaveGame, " ", false,
                             [](bool saved) { Toast(saved ? "sd 执行成功" : "sd 执行失败"); });
}

void Load() {
  Toast("GM命令读档执行");
  EventHandler::ExecuteEvent(EventConst::LoadSave, nullptr);
}

void ShowSaveState() {
  Log::Info("GM:cdlog");
  Instantiate("pfb_GameCenterStateListener");
}

void LoadEveryStageFile() {
  Log::Info("1111");
  Game().TestStageFileLoad();
}

void LogTestError() {
  if (Facade::LogEnabled()) Log::Error("Test");
}

void LogTimeSoon() { Log::Warning("{}", DateTime::Now().AddSeconds(5).ToString()); }

void ReportNoSound() {
  Report(PushEventType::no_sound_detected, {{"sys_sound", "-1"}, {"is_ad_ontop", "-1"}});
}

CommandEnd ShowErrorMarker(GMController& console, Arguments) {
  console.errorObject->SetActive(true);
  return CloseInput;
}

CommandEnd CheckDownloads(GMController& console, Arguments) {
  console.StageAllDown();
  return CloseInput;
}

CommandEnd ShowLanguageButton(GMController& console, Arguments arguments) {
  if (arguments.empty()) return KeepInput;
  console.Init_GM_Language();
  // Exactly "1" shows the button, and any other argument hides it.
  console.dyybn->Owner().SetActive(arguments[0] == "1");
  console.dyybn->onClick.Add(console, &GMController::GMLanguage);
  return CloseInput;
}

// Takes a stage id and a number of crowns, as in "hg@12@3". Too few arguments keep the input open,
// while arguments that are not numbers close it without a change.
CommandEnd SetCrowns(GMController&, Arguments arguments) {
  if (arguments.size() < 2) return KeepInput;
  const auto id = ParseInt(arguments[0]), crowns = ParseInt(arguments[1]);
  if (id && crowns) {
    EventHandler::ExecuteEvent(EventConst::UpdateProgressAndCrownAndCup, *id, 100,
                               std::clamp(*crowns, 0, Stage::crownMaxNum), Game().GetCup(*id));
  }
  return CloseInput;
}

// Works through the ids in order. An unknown one stops the run and keeps the input open, but the
// stages before it stay completed.
CommandEnd CompleteStages(GMController&, Arguments ids) {
  for (const std::string& text : ids) {
    const auto id = ParseInt(text);
    if (!id || !Game().stageConfig->HasStageID(*id)) return KeepInput;
    // The check above comes first because the result is dereferenced here.
    Stage& stage = *Game().GetStageByID(*id);
    Profile().SetStageTopDiamond(*id, stage.diamondMaxNum);
    // The inner assignment gives the loaded stage and the profile the same number.
    Profile().SetCrown(*id, stage.gotCrownNum = Stage::crownMaxNum);
  }
  Panels().UpdatePlayerItemPanelCrownText(Game().GetAllCrown());
  return CloseInput;
}

CommandEnd SpinOnto(GMController&, Arguments arguments) {
  const auto row = arguments.empty() ? std::nullopt : ParseInt(arguments[0]);
  // The row has to be accepted here before the spin is started with it.
  if (!row || !Game().GMLottery(*row)) return KeepInput;
  Game().GMTOLottery(*row);
  return CloseInput;
}

CommandEnd CheckStageScenes(GMController&, Arguments) {
  for (const int id : Game().GetStageSceneNameList()) {
    const std::string scene = fmt::format("Stage_{}", id);
    Log::Info("[checkstagebuild] :{}", scene);
    // Id 12 is compared as "Stage_12". Only a match with the active scene ends the loop early.
    if (Scenes::ActiveName() != scene) continue;
    if (Facade::LogEnabled()) Log::Error("[checkstagebuild] : error id : {}", id);
    return KeepInput;
  }
  Log::Info("[checkstagebuild] : finish");
  return CloseInput;
}

// The table is built on the first call and kept for the rest of the program. Its keys are views of
// string literals, which live as long. The plus sign before a lambda turns it into a function
// pointer, without which Taking and IfNumber could not deduce their argument type. Plain is no
// template, so it needs none.
const std::map<std::string_view, Action>& Commands() {
  static const std::map<std::string_view, Action> commands{
      // The profile.
      {"zs", IfNumber(+[](int n) { Game().DiamondUP(Fitting(n, Profile().Diamond())); })},
      {"fhb", IfNumber(+[](int n) { Game().ReviveUP(Fitting(n, Profile().Resurrection())); })},
      {"x", IfNumber(+[](int n) { Game().EnergyUP(Fitting(n, Profile().Energy())); })},
      {"sxh", Taking(AddSnowflakes)},
      {"hg", SetCrowns},
      {"gqmp", CompleteStages},
      {"sjmb", Taking(+[](int crowns) { Game().TryUnlockStageWithCrown(crowns); })},
      {"qrjl", Plain([] { Profile().SetSignInCount(7); })},
      {"qxvip", Plain([] { Game().CancelVIP(); })},
      {"diy", Plain([] { Profile().SetDIYGM(1); })},
      {"endless", IfNumber(+[](int value) { Profile().SetEndless(value); })},
      {"newjs", Taking(+[](std::string text) { Profile().Setnew_lockstage(std::move(text)); })},
      {"kghd", Taking(SetFestival)},
      {"ADSDK", Taking(+[](int value) { Profile().SetTADSDKConfig(value); })},
      {"testmode", Taking(SetTestMode)},

      // Stages.
      {"wd", Plain([] { GMController::stageAutoMode = true; })},
      {"lineSoundEffect", Plain([] { BreakLineStageController::playSoundEffect = true; })},
      {"lineOffset", IfNumber(SetLineOffset)},
      {"dv", Taking(+[](int frames) { BeatPoint::delay4Vibration = frames; })},
      {"fps", Plain([] { Object::Create("ShowFPS").Add<ShowFPS>(); })},

      // Screens.
      {"rate", Plain([] { Game().ShowRatePanel(); })},
      {"yhhg", Plain([] { Game().ShowOldUserComeBackPanel(); })},
      {"zp", SpinOnto},
      {"loadingtips", Plain([] { Panels().ShowLoadStagePanel(); })},
      {"ins", Plain([] { AdsManager::Instance().adsWorks->ShowDebugView(); })},
      {"bc", ShowErrorMarker},
      {"blockRaycast", Plain([] { Game().ShowBlockUIRaycastPanel(); })},
      {"qhyy", Plain([] { Game().OpenLanguageChangge = 1; })},
      {"dyy", ShowLanguageButton},
      {"thai",
       Taking(+[](float scale) { LocalizationOverrideExpandFontThaiScale::thaiScale = scale; })},

      // The cloud.
      {"saveData", Plain(Save)},
      {"sd", Plain(Save)},
      {"LoadData", Plain(Load)},
      {"ld", Plain(Load)},
      {"cdlog", Plain(ShowSaveState)},
      {"hqhgphb", Plain([] { EventHandler::ExecuteEvent(EventConst::LoadCrownRank); })},
      {"xhlphb", Plain([] { EventHandler::ExecuteEvent(EventConst::LoadSnowRank); })},
      {"xhfphb", Plain([] { EventHandler::ExecuteEvent(EventConst::PostSnow2Rank, 10); })},
      {"loadclip", Plain([] { Game().LoadClipTest(); })},
      {"gqqx", CheckDownloads},
      {"testStageLoad", Plain(LoadEveryStageFile)},
      {"checkstagebuild", CheckStageScenes},

      // Notifications, events and the log.
      {"mx", Plain(SendHeartTestNotification)},
      {"30z", Plain(SendDailyRewardTestNotification)},
      {"yl", Plain(SendMusicTestNotifications)},
      {"jl", Plain(SendRewardTestNotifications)},
      {"nsd", Plain(ReportNoSound)},
      {"log", Taking(+[](int on) { Facade::SetLogEnabled(on == 1); })},
      {"pushlog", Taking(+[](int on) { Facade::SetPushEventLogEnabled(on == 1); })},
      {"testlogError", Plain(LogTestError)},
      {"iosp", Plain(LogTimeSoon)},
      {"iospp", Plain(LogTimeSoon)},
      {"pqx", Plain([] { Log::Error("{}", Game().GetWriteStoragePermission()); })},
  };
  return commands;
}

}  // namespace

// "hg@12@3" splits into "hg", "12" and "3", and the action gets the last two. The arguments are a
// view into `pieces`, so an action must not keep them after it returns.
CommandEnd RunCommand(GMController& console, std::string_view text) {
  const std::vector<std::string> pieces = Split(text, "@");
  const auto command = Commands().find(pieces[0]);
  // An unknown name closes the input, just as a finished command does.
  if (command == Commands().end()) return CloseInput;
  return command->second(console, Arguments(pieces).subspan(1));
}

// The names come out in the map's order, with capitals before small letters. The views stay valid
// because the table is never destroyed before the program ends.
std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, action] : Commands()) names.push_back(name);
  return names;
}

}  // namespace game
