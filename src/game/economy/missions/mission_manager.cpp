/*
 * Builds the hidden missions page from two fixed tables and connects its rows to the player's
 * progress. The template gives each row its target and bonus; Init later walks both lists, takes
 * each row's object name as its mission key, and loads what the profile holds under it. After
 * that, progress reaches a row through the map. Object names are thus the link between the
 * builder, Mission::Init and the stored data.
 */
#include "game/economy/missions/mission_manager.h"

#include "game/data/player_data.h"
#include "game/economy/missions/mission.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

// `name` becomes the object's name and then the key in the profile, so renaming a row detaches it
// from the progress saved under the old name. It must be unique across both tables.
struct Row {
  const char* name;
  const char* title;
  std::string_view icon;
  int target;
  ItemGetData bonus;
};

constexpr Row kDaily[] = {
    {"PlaySongs", "mission_play", kit::icon::kMusic, 3, {ItemType::Energy, 5}},
    {"PerfectTaps", "mission_perfects", kit::icon::kStar, 100, {ItemType::Diamond, 50}},
};

constexpr Row kPermanent[] = {
    {"Welcome", "mission_welcome", kit::icon::kGift, 0, {ItemType::Diamond, 100}},
    {"Crowns", "mission_crowns", kit::icon::kCrown, 30, {ItemType::Diamond, 300}},
    {"Cups", "mission_cups", kit::icon::kCup, 10, {ItemType::Revive, 10}},
};

constexpr const char* kLists[] = {"DailyMissionsList", "MissionsList"};

void AddRow(kit::Node list, const Row& row) {
  const auto card = kit::Card(list).Named(row.name).Height(210);
  // A target of 0 means there is nothing to count: the bonus can be claimed as soon as the row is
  // set up, and the "0/0" text is hidden below.
  Mission& mission = row.target == 0 ? card.Add<MissionLoginReward>() : card.Add<Mission>();
  mission.targetProssage = row.target;
  mission.bonusData = row.bonus;

  const auto well = kit::Panel(card, kit::kWellStyle).Size(140).At(kit::kLeft, 32);
  kit::Icon(well, row.icon, 80);
  kit::Label(card, row.title).Size(520, 64).OneLine().AlignLeft().At(kit::kLeft, 204, 40);
  // Mission::Init finds the bar, its text, the button, the amount and the icon by these names and
  // this nesting.
  const auto bar = kit::ProgressBar(card).Named("Prossage").Size(360, 28).At(kit::kLeft, 204, -40);
  const auto count = kit::Note(bar).Named("ProssageText").Size(150, 48).OneLine().AlignLeft();
  count.At(kit::kRight, 168).GetObject().SetActive(row.target > 0);
  const auto claim = kit::QuietButton(card).WithPrice(art::kReviveIcon).Named("GetBonusButton");
  claim.Small().At(kit::kRight, -28).Price().Named("TextNum");
  // The price's picture is called "Currency" by the kit, but Mission looks for "Icon".
  claim.GetObject().Find("Currency")->SetName("Icon");
  DoneMark(card).CentreAt(kit::kRight, -146).Hidden();
}

void AddList(kit::Node page, const char* name, const kit::Words& heading,
             std::span<const Row> rows) {
  Heading(page, heading);
  // Init looks for this same path, list, "Viewport", "MissionNode"; a change here must be made
  // there too.
  const auto viewport = kit::Column(kit::Column(page).Named(name)).Named("Viewport");
  const auto node = kit::Column(viewport).Named("MissionNode");
  for (const Row& row : rows) AddRow(node, row);
}

void BuildMissionsPanel(Object& root) {
  root.Add<MissionManager>();
  const auto page = kit::Screen(root, kit::order::kPage + 1)
                        .AsColumn(16)
                        .Align(kit::kTop)
                        .Padding({0, 170, 0, 0});
  AddList(page, kLists[0], "Daily missions", kDaily);
  kit::Spacer(page, 16);
  AddList(page, kLists[1], "Milestones", kPermanent);
  root.SetActive(false);
}

const RegisteredTemplate kPanel("MissionsPanel", BuildMissionsPanel);

}  // namespace

void MissionManager::Init(PlayerData& playerData) {
  for (const char* list : kLists) {
    for (Mission* mission :
         Owner().Find(list)->Find("Viewport/MissionNode")->GetAllInChildren<Mission>()) {
      const std::string& name = mission->MissionName = mission->Owner().Name();
      mission->Init(playerData.GetMissionProssage(name), playerData.GetMissionGot(name) != 0);
      // emplace keeps the first row for a name; a second one would be set up but never get
      // progress.
      missionDict.emplace(name, mission);
    }
  }
}

// Moves only the row on the page. MissionProgress stores the value.
void MissionManager::ProssageUP(const std::string& missionName, int value) {
  const auto entry = missionDict.find(missionName);
  if (entry == missionDict.end()) return Log::Warning("There is no mission {}", missionName);
  entry->second->ProssageUP(value);
}

}  // namespace game
