/*
 * Picks the praise for a combo and plays it, with a burst from the second level up. spriteDict
 * maps each threshold to its word: Initialize makes the entries, and OnLanguageChange fills in the
 * texts.
 */
#include "game/stage/effects/combo_effects.h"

#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr std::pair<int, std::string_view> kPraise[] = {
    {5, "Nice"}, {10, "Great"}, {15, "Bravo"}, {20, "Amazing"}, {30, "Unbelievable"}};

}  // namespace

void ComboEffects::Initialize() {
  sr = Owner().GetInChildren<TextMesh>();
  anim = Owner().Get<Animator>();
  for (const auto& praise : kPraise) spriteDict.try_emplace(praise.first);
}

void ComboEffects::OnLanguageChange(SystemLanguage) {
  for (const auto& [combo, key] : kPraise) {
    spriteDict[combo] = SimpleLocalization::GetTextFixArabic(key);
  }
}

bool ComboEffects::Show(int combo) {
  // This finds the first threshold above the combo, and the entry before it is the one reached: 12
  // finds 15 and steps back to 10, level 1, while 4 finds 5, the first, and gets no praise.
  auto praise = spriteDict.upper_bound(combo);
  if (praise == spriteDict.begin()) return false;
  sr->SetText((--praise)->second);
  if (const auto level = std::distance(spriteDict.begin(), praise); level > 0) {
    if (playingPs) playingPs->Stop();
    playingPs = ps[level];
    const auto manager = StageManager::Instance();
    // A negative index turns into a huge unsigned number and fails the check too, so the burst
    // keeps its colour.
    if (manager && static_cast<size_t>(manager->nextStageColorIndex) < colors.size()) {
      playingPs->startColor = colors[manager->nextStageColorIndex];
    }
    playingPs->Play();
  }
  anim->Play("ComboEffectsAnim", 0.01f);
  return true;
}

}  // namespace game
