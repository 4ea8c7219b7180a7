/*
 * Keeps a label's text and hand-tuned layout in line with the language. Initialize records the
 * label's original font, size and rectangle; each language change then measures the text, picks a
 * font, applies the result of TuneKey and sets the string. Starting from the recorded values keeps
 * repeated changes from adding up. UpdateText can also be called alone, and waits if the tables
 * are not loaded yet.
 */
#include "game/localization/localization_text.h"

#include "game/core/shortcuts.h"
#include "game/economy/festival/countdown.h"
#include "game/localization/key_tuning.h"
#include "game/localization/localization_text_v2.h"

namespace game {
namespace {

constexpr float kSpacerShift = 20;

void Move(Object& object, std::optional<float> x, std::optional<float> y) {
  if (!x && !y) return;
  auto& rect = RectTransform::Of(object);
  const Vec2 position = rect.AnchoredPosition();
  rect.SetAnchoredPosition({x.value_or(position.x), y.value_or(position.y)});
}

}  // namespace

// A label that already has a LocalizationTextV2 stays with it even for a tuned key, so that two
// components do not both write to one label.
void LocalizeLabel(Text& text, const std::string& key) {
  if (!HasTunedSize(key) || text.Owner().Get<LocalizationTextV2>()) {
    LocalizationTextV2::Bind(text, key);
    return;
  }
  auto& tuned = text.Owner().GetOrAdd<LocalizationText>();
  tuned.key = key;
  tuned.UpdateText();
}

void LocalizationText::OnCreate() { textComponent = Owner().GetOrAdd<Text>(); }

void LocalizationText::Retire() {
  SetEnabled(false);
  SimpleLocalization::RemoveListener(*this);
  // Zero means that Initialize has not recorded a size yet, so there is nothing to restore.
  // Otherwise size and line spacing are reset, while font, boldness and position stay as they are.
  if (defaultFontSize == 0) return;
  textComponent->SetFontSize(static_cast<float>(defaultFontSize));
  textComponent->SetLineSpacing(1);
}

void LocalizationText::Initialize() {
  defaultRectSize = textComponent->GetRect().SizeDelta();
  defaultFont = textComponent->GetFont();
  defaultFontSize = static_cast<int>(textComponent->FontSize());
  if (localizationSp) spacerX_ = RectTransform::Of(*localizationSp).AnchoredPosition().x;
}

float LocalizationText::CalculateLengthOfText(std::string_view message, const Text& text) {
  return std::round(text.WidthOf(message));
}

void LocalizationText::OnLanguageChange(SystemLanguage language) {
  // Both widths are taken before the font changes, so their ratio compares the key and its
  // translation in the same font and size.
  EnglishLength = CalculateLengthOfText(key, *textComponent);
  CurrentLength = CalculateLengthOfText(SimpleLocalization::GetText(key), *textComponent);
  ApplyFont(language);
  // A text shrinks to fit by itself, so a size that is given need not allow for its width.
  TuningInput input{key, language, MatchOr(overrideFontSize, language, defaultFontSize),
                    EnglishLength, CurrentLength};
  if (FollowKey) input.follower = FollowKey->Name();
  input.thaiSpe = ThaiSpe;
  // Must follow ApplyFont, which sets boldness for languages other than English and would undo a
  // forced bold.
  ApplyTuning(TuneKey(input));

  if (!overrideRectSize.empty()) {
    textComponent->GetRect().SetSizeDelta(MatchOr(overrideRectSize, language, defaultRectSize));
  }
  // Counted from the recorded x, so a spacer that began at 100 stays at 120 however often the
  // language changes.
  if (localizationSp) Move(*localizationSp, spacerX_ + kSpacerShift, std::nullopt);
  UpdateText();
  if (key == "christip2" || key == "event_ended") FollowFestival();
}

void LocalizationText::ApplyFont(SystemLanguage language) {
  using enum SimpleLocalization::Channel;
  const auto& localization = SimpleLocalization::Instance();
  // Tests the recorded font, because the current one may already have been replaced by an earlier
  // change. Outside English, a label that began in the display font is set bold instead.
  const bool display = defaultFont == localization.FirstFont(kDisplayFont);
  if (language == SystemLanguage::English) {
    return textComponent->SetFont(localization.FirstFont(display ? kDisplayFont : kEnglishFont));
  }
  textComponent->SetFont(
      localization.FirstFont(language == SystemLanguage::Thai ? kThaiFont : kOtherFont));
  textComponent->SetBold(display);
}

void LocalizationText::ApplyTuning(const KeyTuning& tuning) {
  textComponent->SetFontSize(static_cast<float>(tuning.size));
  textComponent->SetLineSpacing(tuning.lineSpacing);
  if (tuning.forceBold) textComponent->SetBold(true);
  Move(Owner(), tuning.textX, tuning.textY);
  if (tuning.followerPosition) {
    // TuneKey gives a position only when a follower was named, so FollowKey is set here.
    RectTransform::Of(*FollowKey).SetAnchoredPosition(*tuning.followerPosition);
  }
  Object* icon = tuning.iconX && Owner().Parent() ? Owner().Parent()->Find("Icon (1)") : nullptr;
  if (icon) Move(*icon, tuning.iconX, 0);
}

void LocalizationText::FollowFestival() {
  const bool open = Game().ISFest_Open();
  // Both keys lead back here at the next language change, so the label can move between them as
  // the festival opens or ends. UpdateText has already run with the previous key, hence the second
  // SetText when it is closed.
  key = open ? "christip2" : "event_ended";
  if (!open) textComponent->SetText(SimpleLocalization::GetTextFixArabic(key));
  if (UILeftTime::instance) UILeftTime::instance->Settext();
}

void LocalizationText::UpdateText() {
  if (!SimpleLocalization::Instance().IsLoad()) {
    // The handle keeps repeated calls from starting more waits. The task reads the key when it
    // resumes, so the last key set before loading is the one shown.
    if (!waitUpdate) waitUpdate = StartTask(UpdateTextOnceLoaded());
    return;
  }
  const std::string text = SimpleLocalization::GetText(key);
  Owner().GetOrAdd<Text>().SetText(SimpleLocalization::ForDisplay(func ? func(text) : text));
}

Task LocalizationText::UpdateTextOnceLoaded() {
  co_await WaitUntil([] { return SimpleLocalization::Instance().IsLoad(); });
  UpdateText();
}

}  // namespace game
