/*
 * Builds the developers' console and runs what is typed into it. Ten quick taps on a touch area
 * open the input, and its text goes to RunCommand, whose result decides whether the input closes.
 * StageAllDown requests every song and starts a task that keeps requesting and recounting until
 * none is missing. The touch areas reach the console through gmcinstance, so it must exist before
 * one is pressed.
 */
#include "game/tools/gm_controller.h"

#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "game/tools/console/commands.h"

namespace game {
namespace {

constexpr float kTapGapSeconds = 0.5f;
constexpr float kSecondsBetweenCounts = 2;

// Adds to the shared preload list without clearing it, and calls PreLoadClip once per stage added.
// A caller that repeats this clears the list first, or the stages still waiting would be in it
// twice.
void RequestEverySong() {
  const Facade& facade = Game();
  for (const auto& stage : facade.stageConfig->stageList) {
    KTRResourceManager::preLoadStageList.push_back(stage);
    facade.resourceManager->PreLoadClip();
  }
}

void BuildInput(GMController& console, Object& root) {
  // One order below the ERROR badge, so the badge stays visible over the open dialog.
  auto dialog = kit::Dialog(root, kit::Literal("GM"), kit::order::kToast - 1);
  const Handle<InputField> field = kit::TextField(dialog, kit::Literal("name@argument")).Stretch();
  field->onSubmit.Add(console, &GMController::OnGMInputFinish);
  dialog.CloseButton().OnClick(console, [&root] { root.SetActive(false); });
  // An eleventh tap must not take the keyboard away.
  dialog.Shade().Add<Button>().onPress.Add(console, [field] { field->Focus(); });
  root.SetActive(false);
  console.inputGO = root;
}

void BuildConsole(Object& root) {
  auto& console = root.Add<GMController>();
  BuildInput(console, root.AddChild("Input"));
  auto marker = kit::Screen(root.AddChild("Error"), kit::order::kToast).Hidden();
  kit::Badge(marker, kit::Literal("ERROR"), kit::kRose, kit::kText).At(kit::kTop, 0, -140);
  console.errorObject = marker;
}

// The order of the children matters: Init_GM_Language takes child 0 as the language button and
// child 1 as the report, whose text it looks up.
void BuildCanvas(Object& root) {
  const auto screen = kit::Screen(root, kit::order::kToast);
  kit::PrimaryButton(screen, kit::Literal("语言"))
      .Named("Language")
      .Small()
      .At(kit::kTopRight, -kit::kMargin, -220)
      .Hidden();
  const auto report = kit::Card(screen).Named("Report").At(kit::kTop, 0, -360).Hidden();
  kit::Label(report, {}, kit::kSmall, kit::kMint).Fill(20);
}

const RegisteredTemplate kConsole("pfb_GMController", BuildConsole);
const RegisteredTemplate kCanvas("pfb_GMCanvas", BuildCanvas);

}  // namespace

void GMController::OnCreate() {
  gmcinstance = this;
  Owner().KeepAcrossScenes();
}

void GMController::AddTouchArea(kit::Node area) {
  auto& control = area.Add<Button>();
  // Looks the console up at the press instead of capturing it, so an area may be made before the
  // console is.
  control.onPress.Add(control, [] { gmcinstance->OnPointerDown(); });
}

void GMController::OnPointerDown() {
  if (!CountTap(kTapGapSeconds)) return;
  inputGO->SetActive(true);
  auto& field = *inputGO->GetInChildren<InputField>();
  field.SetText("");
  field.Focus();
  Log::Info("打开GM调试");
}

void GMController::OnGMInputFinish(const std::string& command) {
  Log::Info("[GMC] : {}", command);
  if (RunCommand(*this, command) == CommandEnd::CloseInput) inputGO->SetActive(false);
}

void GMController::Init_GM_Language() {
  if (GM_Canvas) return;
  GM_Canvas = Instantiate("pfb_GMCanvas");
  GM_Canvas->KeepAcrossScenes();
  dyybn = GM_Canvas->Child(0)->Get<Button>();
  stageloadtext = GM_Canvas->Child(1)->GetInChildren<Text>();
}

void GMController::StageAllDown() {
  Init_GM_Language();
  stageloadtext->SetText("");
  GM_Canvas->Child(1)->SetActive(true);
  RequestEverySong();
  // A second call replaces the running check, so that two tasks never request and count side by
  // side.
  downloadCheck_.Stop();
  downloadCheck_ = StartTask(progess());
}

// Loops until downloadCheck_ is stopped. The first pass always requests and counts, as `complete`
// starts false. If 3 songs are then missing, the next pass requests all again; once errormusic is
// empty, the passes only wait for as long as the preload list stays empty.
Task GMController::progess() {
  // The list is empty already while the last song is on its way, so that alone is not the end.
  for (bool complete = false;; complete = errormusic.empty()) {
    co_await WaitSeconds(kSecondsBetweenCounts);
    if (complete && KTRResourceManager::preLoadStageList.empty()) continue;
    KTRResourceManager::preLoadStageList.clear();
    RequestEverySong();
    CountSongs();
  }
}

// Starts from zero each time, so a song that has arrived since leaves errormusic. A song counts as
// there if its clip is loaded or a local asset exists.
void GMController::CountSongs() {
  const Facade& facade = Game();
  loadcount = 0;
  errormusic.clear();
  for (const auto& stage : facade.stageConfig->stageList) {
    if (facade.resourceManager->GetClip(stage->clipName) ||
        KTRResourceManager::HasLocalClipAsset(stage->clipName)) {
      ++loadcount;
    } else {
      errormusic.push_back(fmt::format("{} {}", stage->clipName, stage->id));
    }
  }
  stageloadtext->SetText(fmt::format("成功{}首,   失败{}首, 歌曲和ID是{}", loadcount,
                                     errormusic.size(), fmt::join(errormusic, "")));
}

}  // namespace game
