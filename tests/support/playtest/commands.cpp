/*
 * Answers one text command with one line of JSON. Answer takes the first word as the command's
 * name and looks it up among the questions, which return JSON, then among the actions, which
 * return nothing; both get the same player and the rest of the line as arguments. Handlers report
 * failure by throwing, and Answer turns that into an error reply. Recording is handled apart from
 * both tables, because it needs the path that Commands keeps between lines.
 */
#include "support/playtest/commands.h"

#include <nlohmann/json.hpp>

#include "game/core/facade.h"
#include "game/data/stage_config.h"
#include "support/playtest/arguments.h"
#include "support/shortcuts.h"
#include "support/sound_file.h"
#include "support/stage_play.h"

namespace support {
namespace {

using namespace game;
using Json = nlohmann::json;

// Turns a failed outcome into an exception, so that a handler stops there and Answer replies with
// the outcome's message.
void Require(const Outcome& outcome) {
  if (!outcome) throw std::runtime_error(outcome.message());
}

// Gives x, y, width and height as whole numbers. The corner is the one with the least x and the
// greatest engine y, and it alone goes through FromEngine; the size is only rounded. Four plain
// numbers in braces become a JSON array, not an object.
Json RectJson(const Rect& rect) {
  const glm::ivec2 corner = glm::round(Player::FromEngine({rect.min.x, rect.max.y}));
  const glm::ivec2 size = glm::round(rect.Size());
  return {corner.x, corner.y, size.x, size.y};
}

Json Screen(Player&, Arguments&) {
  // The lists start as explicit arrays, so that a screen without controls answers [] and not null.
  Json answer{
      {"scene", Scenes::ActiveName()}, {"controls", Json::array()}, {"texts", Json::array()}};
  for (const auto& control : Ui::Controls()) {
    answer["controls"].push_back(
        {{"path", control.object->FullPath()}, {"rect", RectJson(control.rect)}});
  }
  for (const auto& shown : Ui::Texts()) {
    answer["texts"].push_back({{"path", shown.object->FullPath()},
                               {"text", shown.text},
                               {"rect", RectJson(shown.rect)},
                               {"clipped", shown.clipped}});
  }
  return answer;
}

Json StageJson(Player&, Arguments&) {
  const auto stage = ReportStage();
  if (!stage) throw std::runtime_error("no stage is loaded");
  // Indexed by the state's number, so the order must follow the enumeration's: state 2 reads
  // "paused".
  constexpr std::array kStates{"ready", "playing", "paused", "dead", "finished"};
  return {{"state", kStates[static_cast<size_t>(stage->state)]},
          {"clock", stage->clock},
          {"song", stage->song ? Json(*stage->song) : Json()},
          {"speed", stage->speed},
          {"lap", stage->lap},
          {"score", stage->score},
          {"combo", stage->combo},
          {"perfects", stage->perfects},
          {"crowns", stage->crowns},
          {"cups", stage->cups},
          {"diamonds", stage->diamonds},
          {"taps", stage->taps}};
}

Json Stages(Player& player, Arguments&) {
  // This question moves the player: it goes to the menu first, and fails if that does.
  Require(player.Menu());
  Json rows = Json::array();
  for (const auto& [id, stage] : Facade::Instance().stageConfig->stagedic) {
    rows.push_back({{"id", id}, {"name", stage->stageName}, {"mix", stage->mix}});
  }
  return {{"stages", rows}};
}

Json Taps(Player& player, Arguments& arguments) {
  std::vector<float> times;
  while (!arguments.Empty()) times.push_back(arguments.Number());
  if (!ReportStage()) throw std::runtime_error("no stage is loaded");
  return {{"tapped", TapAt(player, times)}};
}

Json Import(Player& player, Arguments& arguments) {
  const auto file = ImportSong(player, arguments.Rest());
  if (!file) throw std::runtime_error(file.Reason());
  return {{"file", file->string()}};
}

Json Get(Player& player, Arguments& arguments) {
  const auto value = player.Store().Find(arguments.Rest());
  // A key without a value answers null and still counts as ok.
  return {
      {"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json TakeLog(Player& player, Arguments&) {
  Json answer{{"errors", player.TakeErrors()}, {"events", Json::array()}};
  for (const auto& [name, params] : player.TakeEvents()) {
    Json fields = Json::object();
    for (const auto& [key, value] : params) fields[key] = value;
    answer["events"].push_back({{"name", name}, {"params", fields}});
  }
  return answer;
}

// The type comes first because it decides how the value after the key is read: "set int lives 3"
// stores the integer 3, "set text lives 3" the text.
void Set(Player& player, Arguments& arguments) {
  const char type = arguments.Choice<char>({{"int", 'i'}, {"float", 'f'}, {"text", 't'}});
  const std::string key = arguments.Word();
  if (type == 'i') player.Store().Set(key, arguments.Integer());
  if (type == 'f') player.Store().Set(key, arguments.Number());
  if (type == 't') player.Store().Set(key, arguments.Rest());
}

void Play(Player& player, Arguments& arguments) {
  const int id = arguments.Integer();
  const auto type = arguments.Choice<LoadType>(
      {{"line", LoadType::Line}, {"snake", LoadType::Snake}, {"mix", LoadType::Mix}});
  const auto mode =
      arguments.Choice<GameMode>({{"normal", GameMode::Normal}, {"endless", GameMode::Endless}});
  // Throws if the stage does not start, so only a play that began goes on to the heart below.
  Require(PlayStage(player, id, type, mode));
  // It costs a heart as a play from the list does, but is never refused for want of one.
  Facade& facade = Facade::Instance();
  // At 0 energy nothing is taken, so this cannot push the count below zero.
  if (facade.HeartIsExpiration() && facade.Energy() > 0) facade.EnergyUP(-1);
}

void Drag(Player& player, Arguments& arguments) {
  // The first point is read in a statement of its own, because C++ does not fix the order in which
  // a call's arguments are evaluated, and two reads in one call could swap the ends.
  const Vec2 from = arguments.Point();
  player.Drag(from, arguments.Point());
}

void Network(Player& player, Arguments& arguments) {
  using enum platform::Reachability;
  player.SetNetwork(arguments.Choice<platform::Reachability>(
      {{"none", None}, {"carrier", Carrier}, {"lan", LocalArea}}));
}

const std::map<std::string, Json (*)(Player&, Arguments&)> kQuestions{
    {"screen", Screen}, {"stage", StageJson}, {"stages", Stages}, {"taps", Taps},
    {"import", Import}, {"get", Get},         {"log", TakeLog},
};

// The lambdas capture nothing, which lets them convert to the map's plain function pointers. A
// negative stall counts as 0 seconds.
const std::map<std::string, void (*)(Player&, Arguments&)> kActions{
    {"wait", [](Player& p, Arguments& a) { p.Wait(a.Number()); }},
    {"menu", [](Player& p, Arguments&) { Require(p.Menu()); }},
    {"until", [](Player& p, Arguments& a) { Require(p.Until(a.Rest())); }},
    {"press", [](Player& p, Arguments& a) { Require(p.Press(a.Rest())); }},
    {"tap", [](Player& p, Arguments& a) { p.Tap(a.Point()); }},
    {"drag", Drag},
    {"back", [](Player& p, Arguments&) { p.Back(); }},
    {"type", [](Player& p, Arguments& a) { p.Type(a.Rest()); }},
    {"focus",
     [](Player& p, Arguments& a) { p.Focus(a.Choice<bool>({{"on", true}, {"off", false}})); }},
    {"network", Network},
    {"ads", [](Player& p, Arguments& a) { Require(p.SetAds(a.Word())); }},
    {"skip", [](Player& p, Arguments& a) { p.Skip(a.Number()); }},
    {"stall", [](Player& p, Arguments& a) { p.Machine().Stall(std::max(a.Number(), 0.f)); }},
    {"play", Play},
    {"resume", [](Player& p, Arguments&) { Require(ResumeStage(p)); }},
    {"gm", [](Player& p, Arguments& a) { Require(RunConsoleCommand(p, a.Rest())); }},
    {"set", Set},
    {"shot", [](Player& p, Arguments& a) { Require(p.Shot(a.Rest())); }},
};

}  // namespace

std::string Commands::Answer(std::string_view line) {
  Json answer = Json::object();
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (name == "record") {
      // The recording under way is written before the next begins. If that fails, the throw leaves
      // the new one unstarted.
      Require(FinishRecording());
      // FinishRecording has left the path empty, so "off" keeps it empty and nothing starts below.
      if (const std::string file = arguments.Rest(); file != "off") recording_ = file;
      if (!recording_.empty()) player_.Machine().StartRecording();
    } else if (kQuestions.contains(name)) {
      answer = kQuestions.at(name)(player_, arguments);
    } else if (kActions.contains(name)) {
      kActions.at(name)(player_, arguments);
    } else {
      throw std::invalid_argument("there is no command " + name);
    }
    answer["ok"] = true;
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing that was filled in before the failure is sent.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced, since dump would
  // otherwise throw, here outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Outcome Commands::FinishRecording() {
  if (recording_.empty()) return testing::AssertionSuccess();
  // The path is emptied whether or not the write succeeds, so a failed recording is reported once
  // and not tried again.
  const auto written = WriteWav(std::exchange(recording_, {}), player_.Machine().StopRecording());
  return written ? testing::AssertionSuccess() : testing::AssertionFailure() << written.Reason();
}

}  // namespace support
