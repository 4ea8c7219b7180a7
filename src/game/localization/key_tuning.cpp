/*
 * Works out font size, line spacing and offsets for certain texts from tables keyed by text and
 * language. TuneKey is the entry point: it takes the size from FontSize and, if an object stands
 * beside the text, that object's x from FollowerX. Both rely on Pick, which returns the first
 * matching rule, so the order of rules matters. Nothing here touches a label; the result is plain
 * data, and its empty fields tell the caller to leave that property alone.
 */
#include "game/localization/key_tuning.h"

namespace game {
namespace {

using enum SystemLanguage;
using Languages = std::vector<SystemLanguage>;

/// A value for some languages; for all of them when none is named.
struct Rule {
  // An empty list matches every language, so such a rule must come last; rules after it are never
  // reached.
  Languages languages;
  float value;
};

/// The value of the first rule that applies.
std::optional<float> Pick(SystemLanguage language, const std::vector<Rule>& rules) {
  for (const auto& [languages, value] : rules) {
    if (languages.empty() || std::ranges::count(languages, language) > 0) return value;
  }
  return std::nullopt;
}

using SizeTable = std::map<std::string_view, std::vector<Rule>>;

const SizeTable kSizes = {
    {"Try", {{{Russian, German}, 25}}},
    {"Free", {{{German}, 32}, {{Russian, Thai, Vietnamese}, 25}}},
    {"LEVEL UP", {{{German, Portuguese, Spanish}, 66}, {{Russian}, 58}, {{}, 75}}},
    {"Equipped", {{{Italian, Russian}, 40}, {{Thai}, 50}, {{Vietnamese}, 35}}},
    {"Equip", {{{Italian, Russian}, 40}, {{Thai}, 50}, {{Vietnamese}, 35}}},
    {"NO POP-UP ADs", {{{Vietnamese}, 40}}},
    {"TRIPLE REWARDS!", {{{Vietnamese}, 40}}},
    {"Get Free", {{{Spanish}, 48}}},
    {"Remove Pop-up ADs", {{{Spanish}, 48}}},
    {"Required", {{{Indonesian}, 30}}},
    {"share", {{{French, Indonesian, Spanish}, 30}, {{Portuguese}, 24}}},
    {"press", {{{Japanese}, 36}}},
};

const SizeTable kSizesBesideFollower = {
    {"Free", {{{Russian}, 30}, {{Vietnamese}, 40}, {{Thai}, 50}}},
    {"Frees", {{{German}, 45}, {{Vietnamese}, 40}, {{Thai}, 50}}},
    {"DOUBLE YOUR REWARDS!", {{{German, Spanish}, 38}, {{English}, 48}, {{}, 42}}},
    {"Continue", {{{Thai}, 50}, {{Russian}, 45}, {{}, 46}}},
};

/// Beside the follower "Wel", which has more room.
const SizeTable kSizesBesideWel = {
    {"Free", {{{Russian}, 30}, {{Vietnamese}, 40}, {{Thai}, 50}, {{}, 51}}},
    {"Frees", {{{Vietnamese}, 40}, {{Thai}, 50}, {{}, 51}}},
};

// Despite the name, these sizes are not limited to Thai: "Free" also covers Russian and
// Vietnamese, and "limited" covers every language.
const SizeTable kThaiSpeSizes = {
    {"Free", {{{Russian, Thai, Vietnamese}, 45}}},
    {"limited", {{{}, 40}}},
};

/// The English texts that run over several lines; all others are set tight.
const std::set<std::string_view> kEnglishParagraphs = {
    "snowflakes_can_unlock_christmas_songs_and_rewards",
    "more_snowflakes_in_christmas_songs_than_others",
    "christip1",
    "christip3",
    "christip5",
    "xmas_play_tips",
    "amazon_gift_card_$10",
    "This is a music game. Please use  headphones for best experience.",
    "Need {0}% more to get 100% achievemnet",
    "Need { 0}% more to get New Best!",
    "New High Score:{0}!! Can you Beat me like a Master of Rhythm?",
    "The only chance to get double rewards in this song, tap to get now!",
    "DOUBLE YOUR REWARDS!",
    "Double click to quit",
    "Request failed, please try later.",
    "TRIPLE REWARDS!",
};

int FontSize(const TuningInput& input) {
  // Integer arithmetic rounds down: a base size of 44 becomes 352 / 10 = 35. The tables are
  // skipped.
  if (input.key == "Loading" && input.language == French) return input.baseSize * 8 / 10;

  auto size = static_cast<float>(input.baseSize);
  // A table without the key, or without a rule for the language, keeps the size found so far.
  const auto apply = [&](const SizeTable& table) {
    const auto rules = table.find(input.key);
    if (rules != table.end()) size = Pick(input.language, rules->second).value_or(size);
  };
  // Later tables override earlier ones, so the order counts. Russian "Free" gets 25 alone, 30
  // beside a follower and 45 when thaiSpe is set as well. German "Frees" gets 45 beside most
  // followers but 51 beside "Wel", whose table ends in a rule for all languages.
  apply(kSizes);
  if (input.follower) apply(kSizesBesideFollower);
  if (input.follower == "Wel") apply(kSizesBesideWel);
  if (input.thaiSpe) apply(kThaiSpeSizes);
  return static_cast<int>(size);
}

/// The follower's x is a reach, which depends on the key, times a factor for the language.
float FollowerX(const TuningInput& input) {
  struct Placement {
    float reach;
    std::vector<Rule> factors;
  };
  const float ratio = input.WidthRatio();
  // Ratios below 1.5 are used as they are and larger ones become 1.53. A translation 1.3 times as
  // wide as "Free" puts the follower at -48 * 1.3 = -62.4 in a language without its own factor;
  // one twice as wide puts it at -48 * 1.53 = -73.44.
  const float capped = ratio < 1.5f ? ratio : 1.53f;
  const float detail = input.textWidth / 768;
  // Built anew at each call, because some factors depend on the measured widths. Where the reach
  // is 1, as for "Continue" and "Get", the factors are the positions themselves.
  const std::map<std::string_view, Placement> placements = {
      {"Try", {-36.9f, {{{Russian}, 2.27f}, {{}, std::min(ratio, 2.f)}}}},
      {"Free",
       {-48,
        {{{Indonesian}, 1.53f},
         {{Russian}, 1.7f},
         {{German}, 1.61f},
         {{Arabic}, 0.75f},
         {{}, capped}}}},
      {"Frees",
       {-55,
        {{{English}, 1},
         {{French, Indonesian, Russian, Spanish}, 1.55f},
         {{German}, 1.61f},
         {{Arabic}, 0.75f},
         {{}, std::max(capped, 1.f)}}}},
      {"addetail",
       {-400,
        {{{ChineseSimplified, ChineseTraditional}, 0.95f},
         {{Arabic, French, Thai}, 0.85f},
         {{German, Italian}, 0.9f},
         {{Indonesian, Korean}, 1},
         {{Portuguese}, 0.7f},
         {{Russian, Spanish, Vietnamese}, 1.05f},
         {{}, detail > 1.2f ? 1.15f : detail}}}},
      {"DOUBLE YOUR REWARDS!",
       {-106,
        {{{English}, 1.2f},
         {{ChineseSimplified, ChineseTraditional}, 0.95f},
         {{Russian}, 1.06f},
         {{Spanish}, 1.51f},
         {{German, Italian}, 1.48f},
         {{}, 1.25f}}}},
      {"Continue",
       {1,
        {{{English, German, Portuguese, Spanish, Vietnamese}, -25},
         {{Thai}, -55},
         {{Italian}, -35},
         {{Arabic, Japanese, Korean, ChineseSimplified, ChineseTraditional}, -65}}}},
      {"Get",
       {1,
        {{{Arabic, Russian}, 23},
         {{English}, -55},
         {{German, Spanish}, 3},
         {{Italian}, 12},
         {{Japanese, ChineseSimplified, ChineseTraditional}, -33},
         {{Korean}, -40},
         {{Portuguese}, -30},
         {{Thai}, -36},
         {{Vietnamese}, -28}}}},
      {"Diamonds",
       {120, {{{Arabic, Thai, ChineseSimplified, ChineseTraditional}, 0.55f}, {{}, ratio}}}},
  };
  const auto found = placements.find(input.key);
  if (found == placements.end()) return 0;
  // A language without a factor gives 0, as does a key without a placement: French "Get" ends up
  // at x 0.
  return found->second.reach * Pick(input.language, found->second.factors).value_or(0);
}

const std::vector<Rule> kGetIconX = {{{Arabic, Russian}, -164},
                                     {{English}, -85},
                                     {{German, Spanish}, -146},
                                     {{Italian}, -150},
                                     {{Japanese, ChineseSimplified, ChineseTraditional}, -104},
                                     {{Korean, Thai}, -106},
                                     {{Portuguese}, -115},
                                     {{Vietnamese}, -112}};

}  // namespace

// "Loading" is named apart because its size is computed rather than listed. Keys found just in the
// follower or thaiSpe tables, such as "Continue", do not count as tuned here.
bool HasTunedSize(std::string_view key) { return key == "Loading" || kSizes.contains(key); }

KeyTuning TuneKey(const TuningInput& input) {
  const std::string_view key = input.key;
  const bool tight = input.language == English && !kEnglishParagraphs.contains(key);
  KeyTuning tuning{FontSize(input), tight ? 0.1f : 1};
  if (!input.follower) return tuning;

  const bool twoLines = key == "addetail" && input.textWidth >= 840;
  // With a follower this is always set, so a key that has no placement still moves its follower to
  // (0, 0).
  tuning.followerPosition = Vec2(FollowerX(input), twoLines ? 22.5f : 0);
  tuning.forceBold = key == "DOUBLE YOUR REWARDS!" || key == "Continue" || key == "Get";
  if (key == "Try") {
    // Zero and empty differ in these fields: a textY of 0 moves the text to 0, while an empty one
    // leaves it in place.
    tuning.textX = Pick(input.language, {{{Russian, German}, 126}, {{}, 136}});
    tuning.textY = 0;
  } else if (key == "Free" || key == "Frees") {
    tuning.textY = input.language == Arabic ? 10 : 0;
  } else if (key == "Get") {
    // Stays empty for languages missing from the table, such as French, and the icon then keeps
    // its position.
    tuning.iconX = Pick(input.language, kGetIconX);
  }
  return tuning;
}

}  // namespace game
