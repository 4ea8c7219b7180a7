/*
 * Builds the small display that stands in each slot of the wheel. A template is registered for
 * each picture number below `kPictures`, and `MakeSlotDisplay` picks one by the prize's `nameid`.
 * The display becomes a child of its slot, so it turns with the wheel.
 */
#include "game/economy/wheel/lottery_ui.h"

namespace game {
namespace {

/// It lies along its slot's right, and stands upright when that points at the top.
void BuildSlotDisplay(Object& root) {
  auto& display = root.Add<GiftUI>();
  const auto place = kit::Place(root).Size(200).At(256, 0);
  root.SetLocalAngle(-90);
  display.showimage = kit::Icon(place, {}, 150).At(0, 32);
  display.number = kit::Label(place, {}, 46).Size(150, 60).OneLine().At(0, -70);
}

std::string TemplateName(std::string_view picture) { return fmt::format("pfb_Gift{}", picture); }

const auto kDisplays = [] {
  std::vector<RegisteredTemplate> displays;
  for (int picture = 0; picture < LotteryUI::kPictures; ++picture) {
    // The number is captured by value, since the builder is kept after the loop has ended.
    displays.emplace_back(TemplateName(std::to_string(picture)), [picture](Object& root) {
      BuildSlotDisplay(root);
      root.Get<GiftUI>()->showimage->SetSprite(LotteryUI::PictureName(picture));
    });
  }
  return displays;
}();

}  // namespace

void LotteryUI::InitUI(const Lottery& prize) {
  lottery = prize;
  // Two hours read "2H" and twenty hearts "x20". An unknown kind leaves the text as it was built.
  if (prize.Timed()) {
    number->SetText(fmt::format("{}H", prize.number));
  } else if (prize.Kind() != Lottery::kUnknown) {
    number->SetText(fmt::format("x{}", prize.number));
  }
}

Handle<GiftUI> MakeSlotDisplay(const Lottery& prize, Object& slot) {
  Template source = Template::Find(TemplateName(prize.nameid));
  if (!source) source.build = BuildSlotDisplay;
  Object& object = source.Instantiate(&slot);
  object.SetName(prize.nameid);
  object.Get<GiftUI>()->InitUI(prize);
  return object.Get<GiftUI>();
}

}  // namespace game
