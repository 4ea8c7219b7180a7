/*
 * Builds the header that frames a group of stages and binds it to one group at a time. Init links
 * header and group to each other, and OnRecyle undoes the link. Update keeps fitting the pill to
 * its text, whose width changes with the count and the language.
 */
#include "game/home/list/stage_group_ui.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/home/list/stage_element.h"
#include "game/localization/localization_text_v2.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kFrameWidth = 1041;

void BuildStageGroup(Object& root) {
  auto& header = root.Add<StageGroupUI>();
  kit::Place(root).At(kit::kTopLeft).Size(kFrameWidth, 325);
  // The frame is centred on the cards, which the header's own rectangle is not.
  const BoxStyle frame{
      .fill = kit::kInk.WithAlpha(0.3f), .radius = 58, .line = kit::kGold.WithAlpha(0.22f)};
  kit::Panel(root, frame).Named("Frame").Fill({6, 18, -5, 6});

  auto pill = kit::Panel(kit::Child(root, "Tag").At(kit::kTopLeft, 170, -2).Size(0),
                         {.fill = kit::kNight, .radius = kit::kRound, .line = frame.line});
  pill.AsRow(12).At(kit::kTopLeft, -110, 8).Size(200, 52);
  header.crownui = pill;
  header.unlocktext = kit::Label(pill, {}, 30, kit::kGold).OneLine();
  kit::Icon(pill, kit::icon::kCrown, 34);
  header.requiredText = LocalizationTextV2::Bind(*header.unlocktext, "group_unlocks_at");
  header.expandText = header.unlocktext->Owner().Get<LocalizationOverrideExpandText>();
}

const RegisteredTemplate kStageGroup("pfb_NewStageGroupUI", BuildStageGroup);

}  // namespace

void StageGroupUI::OnSpawn() {
  expandText->onLanguageChangeAction = std::bind_front(&StageGroupUI::GetRequiredString, this);
  rectTransform = RectTransform::Of(Owner());
}

void StageGroupUI::Init(GroupScrollElement& group) {
  // Stored before the refresh, so that text formatted during it has this group's count and not the
  // last one's.
  requiredCrownNum = group.id;
  requiredText->Refresh();
  element = &group;
  group.ui = this;
  Owner().SetLocalPosition(Vec2(14, group.top - 10));
  // Tops are the larger values, as y falls downwards: -100 and -900 give a height of 800.
  rectTransform->SetSize({kFrameWidth, group.top - group.buttom});
  PlaceCrown();
}

void StageGroupUI::OnRecyle() {
  // Clears both ends of the link. An unbound header is left alone.
  if (element) std::exchange(element, nullptr)->ui = nullptr;
}

std::string StageGroupUI::GetRequiredString(const std::string& x) const {
  return FormatText(x, requiredCrownNum);
}

float StageGroupUI::ChanggeValue() {
  const std::string& chosen = Profile().Language();
  const auto language =
      ParseLanguage(chosen.empty() ? platform::Services::Current().device->Language() : chosen);
  using enum SystemLanguage;
  switch (language.value_or(Unknown)) {
    case Portuguese:
    case Spanish:
    case Indonesian:
    case French:
    case German: return 1.5f;
    case Russian: return 1.3f;
    default: return 1.8f;
  }
}

void StageGroupUI::PlaceCrown() {
  if (!element) return;
  // A text 200 wide puts the right edge at 300 in German and at 360 by default.
  const Vec2 corner{unlocktext->PreferredWidth() * ChanggeValue(), 8};
  // This runs on every update, so differences of half a unit or less are ignored.
  if (glm::distance(corner, crownui->OffsetMax()) > 0.5f) {
    crownui->SetOffsets(crownui->OffsetMin(), corner);
  }
}

}  // namespace game
