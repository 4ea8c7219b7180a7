/*
 * Reads a stage file, builds its sections one above the other and creates the manager that plays
 * them. Load returns a handle at once while a coroutine does the work; isDone is set at the very
 * end, on success and failure alike, so the error text counts only from then on. An empty list of
 * sections is the sign of failure throughout.
 */
#include "game/stage/stage_load_with_text.h"

#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/line/line_stage_generate.h"
#include "game/stage/snake/snake_stage_controller.h"
#include "game/stage/snake/snake_stage_creater.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

using Sections = std::vector<Handle<StageController>>;
using StageFile = StageLoadWithText::StageFile;
using StageType = StageLoadWithText::StageParam::StageType;

constexpr float kFirstSectionY = -200;
/// Far enough that no section sees the next.
constexpr float kSectionSpacing = 100;
/// How long the last section goes on after the last point.
constexpr float kRunOutSeconds = 1.5f;
/// Each snake section takes several frames to build.
constexpr size_t kMostSections = 256;

// With sections starting at 0 and 20 and the last point at 58, the first runs from 0 to 20 and the
// second from 20 to 59.5. The file needs at least one point, because the last section's end is
// taken from it.
SectionPlan PlanSection(const StageFile& file, size_t index, float y, bool pkMode) {
  const bool last = index + 1 == file.sections.size();
  SectionPlan plan{.startTime = file.sections[index].startTime,
                   .endTime = last ? file.points.back().time + kRunOutSeconds
                                   : file.sections[index + 1].startTime,
                   .y = y,
                   .startController = index == 0,
                   .finalController = last,
                   .pfbTransitionDoor = Template::Find("pfb_TransitionDoor")};
  // In PK mode the crown, diamond and revive templates stay unset; the door is already in the
  // plan.
  if (pkMode) return plan;
  plan.pfbCrown = Template::Find("Crown");
  plan.pfbDiamond = Template::Find("Diamond");
  plan.pfbRevivePoint =
      Template::Find(file.sections[index].type == StageType::Line ? "pfb_ReviveLinePoint"
                                                                  : "pfb_ReviveSnakePoint");
  return plan;
}

/// Empty when any section cannot be built.
Async<Sections> BuildSections(StageFile file, bool pkMode) {
  Sections sections;
  if (file.sections.size() > kMostSections) co_return sections;
  float y = kFirstSectionY;
  // The sections are built in turn, not side by side, because each one's height depends on where
  // the one before it ended.
  for (size_t i = 0; i < file.sections.size(); ++i) {
    const SectionPlan plan = PlanSection(file, i, y, pkMode);
    Handle<StageController> section;
    if (file.sections[i].type == StageType::Snake) {
      // Each section gets its own Data, shared with the worker so that it lives as long as either
      // side needs it.
      const auto data = std::make_shared<SnakeStageCreater::Data>();
      SnakeStageCreater::GenerateAsyn(data, plan, file.points);
      while (!data->finish) co_await NextFrame();
      section = data->ssc;
      y = data->endPosition.y;
    } else {
      section = LineStageGenerate::Generate(plan, file.points, file.mergeDis,
                                            Template::Find("pfb_LineStage_Point 1.6"), y);
    }
    // One section that fails voids the whole stage.
    if (!section) co_return Sections();
    sections.push_back(section);
    // A section that ends at -150 puts the next one's start at -50.
    y += kSectionSpacing;
  }

  // The points can be moved out only now, as each section's build reads them. All records then
  // share one read-only list.
  const auto points = std::make_shared<const TimePoints>(std::move(file.points));
  for (const auto& section : sections) {
    section->Owner().Add<LineRecord>().timePointConfigList = points;
  }
  co_return sections;
}

void CreateManager(Sections sections, float offsetTime, int stageID, AudioClipRef song) {
  Facade& facade = Game();
  auto& manager = Object::Create("StageManager").Add<StageManager>();
  facade.SetStageManager(manager);
  manager.controllers = std::move(sections);
  manager.offsetTime = offsetTime;
  manager.InitStageManager(stageID);
  manager.Initialize(facade.GetPlayerSelectedSkinPfb(), std::move(song));
  // The better of the two records counts: 80 in normal play and 120 in endless give 120.
  manager.topScore = std::max(Profile().GetTopScore(stageID), Profile().GetEndlessScore(stageID));
  manager.ChangeStageColorCallByInit();
  manager.audioSource->SetVolume(static_cast<float>(Profile().Sound()));
  // Set last, once the sections, skin, song, colours, top score and volume are in place.
  manager.inited = true;
}

}  // namespace

std::shared_ptr<StageLoadWithText::LoadHandle> StageLoadWithText::Load(std::string assetName,
                                                                       std::string timepointString,
                                                                       LoadType loadType,
                                                                       AudioClipRef audioClip,
                                                                       int stageID, bool pkMode) {
  // Callers get null here instead of a handle, so they must check before they poll isDone.
  if (Scenes::ActiveName() == kMenuScene) {
    Log::Error("不要在menu场景调用");
    return nullptr;
  }
  // Both the caller and the task own the handle, so the task can still write its result after the
  // caller has let go.
  auto handle = std::make_shared<LoadHandle>();
  Object::Create("StageLoadWithText")
      .Add<StageLoadWithText>()
      .StartLoad(std::move(assetName), std::move(timepointString), loadType, handle,
                 std::move(audioClip), stageID, pkMode);
  return handle;
}

void StageLoadWithText::StartLoad(std::string assetName, std::string timepointString,
                                  LoadType loadType, std::shared_ptr<LoadHandle> handle,
                                  AudioClipRef audioClip, int stageID, bool pkMode) {
  StartTask(TaskLoad(std::move(assetName), std::move(timepointString), loadType, std::move(handle),
                     stageID, std::move(audioClip), pkMode));
}

Task StageLoadWithText::TaskLoad(std::string assetName, std::string timepointString,
                                 LoadType loadType, std::shared_ptr<LoadHandle> handle, int stageID,
                                 AudioClipRef clip, bool pkMode) {
  const auto file = LoadTimePointConfig(assetName, timepointString, loadType);
  Sections sections;
  // An authored section replaces the generators but still needs a readable file, whose song offset
  // goes to the manager. Without a file neither branch fills the list, and the same happens when
  // authoredSection returns null.
  if (file && !authoredSection) {
    // Passes a copy, since BuildSections moves the points out of its own file while this one is
    // still read below.
    sections = co_await BuildSections(*file, pkMode);
  } else if (const auto section = file ? authoredSection() : nullptr) {
    sections = {section};
  }
  if (sections.empty()) {
    handle->error = "时间点错误";
  } else {
    CreateManager(std::move(sections), file->stageManagerOffsetTime, stageID, std::move(clip));
  }
  handle->isDone = true;
}

}  // namespace game
