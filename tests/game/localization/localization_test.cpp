/*
 * Covers the way of a text from file to label. The first tests check pure functions: parsing a
 * table, filling placeholders, shaping Arabic and tuning sizes and positions by key. The fixture
 * then restarts the SimpleLocalization singleton on a temporary folder, to see which table it
 * settles on when the cache is good, damaged or unwritable. The last test checks that bound labels
 * follow each change of language.
 */
#include "game/localization/key_tuning.h"
#include "game/localization/localization_text.h"
#include "game/localization/localization_text_v2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using enum SystemLanguage;

TEST(TextTable, SkipsWhatIsNoEntryAndRefusesAFileCutShort) {
  // The first entry of a key wins, so "again" is dropped. Loose text and the comment are skipped,
  // but an entry holding a single space is kept.
  const std::string xml =
      R"(<r><a name="k">1 &amp; 2</a>stray<!-- c --><b name="k">again</b><c name="s"> </c></r>)";
  EXPECT_EQ(*ParseTextTable(xml), (TextTable{{"k", "1 & 2"}, {"s", " "}}));
  EXPECT_TRUE(ParseTextTable("<?xml version=\"1.0\"?>" + xml)->empty());
  // Every shorter beginning of the file must be refused, so a partly written cache cannot pass for
  // a small table.
  for (size_t length = 0; length < xml.size(); ++length) {
    EXPECT_FALSE(ParseTextTable(xml.substr(0, length))) << length;
  }
}

TEST(TextTable, FillsPlaceholdersOnceAndShapesArabicAroundMarkup) {
  // Inserted text is not searched again, so the "{1}" given as the first argument stays. A
  // placeholder without an argument is left as it is.
  EXPECT_EQ(FormatText("{1}-{0} {2} {x} {", "{1}", 7), "7-{1} {2} {x} {");
  // Digits turn Arabic in the text but not inside the tag or the placeholder, where they have a
  // meaning for the program. In the next line the 3 of MP3 stays because it is joined to Latin
  // letters.
  EXPECT_EQ(FixArabic("حسناً <color=#ff0010>10</color> {0}"), "حسنا <color=#ff0010>١٠</color> {0}");
  EXPECT_EQ(FixArabic("MP3 3"), "MP3 ٣");
}

TEST(KeyTuning, LaterRulesOverrideEarlierOnes) {
  // "Continue" in Thai keeps its 44, as no rule applies until the sixth field is "Icon". "Free" in
  // Russian goes from 30 to 45 with the last flag alone.
  const std::pair<TuningInput, int> kSizes[] = {{{"LEVEL UP", German, 44}, 66},
                                                {{"LEVEL UP", English, 44}, 75},
                                                {{"Free", German, 44}, 32},
                                                {{"Free", German, 44, 0, 0, "Wel"}, 51},
                                                {{"Free", Russian, 44, 0, 0, "Wel"}, 30},
                                                {{"Free", Russian, 44, 0, 0, "Wel", true}, 45},
                                                {{"Continue", Thai, 44}, 44},
                                                {{"Continue", Thai, 44, 0, 0, "Icon"}, 50},
                                                {{"Loading", French, 44}, 35}};
  for (const auto& [input, size] : kSizes) EXPECT_EQ(TuneKey(input).size, size) << input.key;

  // In French the fourth field alone moves the follower of "Diamonds", from 120 at 0 to 180 at
  // 100.
  const std::pair<TuningInput, Vec2> kFollowers[] = {
      {{"Diamonds", French, 44, 100, 150, "Icon"}, {180, 0}},
      {{"Diamonds", French, 44, 0, 150, "Icon"}, {120, 0}},
      {{"addetail", English, 44, 100, 960, "Icon"}, {-460, 22.5f}},
      {{"Quit", English, 44, 100, 100, "Icon"}, {0, 0}}};
  for (const auto& [input, position] : kFollowers) {
    EXPECT_LT(glm::distance(*TuneKey(input).followerPosition, position), 0.01f) << input.key;
  }
}

class Localization : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = std::filesystem::temp_directory_path() / "orvanta-texts-XXXXXX";
    // mkdtemp writes the folder's real name over the X characters, so it needs a buffer that can
    // be changed.
    folder = mkdtemp(name.data());
  }
  void TearDown() override {
    // The labels go first, then a fresh English instance without the test's folder takes over, and
    // only then is the folder removed.
    root.DestroyNow();
    Restart(English, {});
    remove_all(folder);
  }

  static SimpleLocalization& Restart(SystemLanguage language, const Path& data) {
    // The old instance must be gone before the static settings change, so that the Instance() call
    // at the end builds a new one that starts from them.
    SimpleLocalization::Instance().Owner().DestroyNow();
    SimpleLocalization::setupLanguage = language;
    SimpleLocalization::dataFolder = data;
    return SimpleLocalization::Instance();
  }
  Path GermanCache() const { return folder / ("v" + AppVersion()) / "Localization/German.xml"; }

  Path folder;
  Object& root = Object::Create("Root");
};

TEST_F(Localization, ReadsItsCacheAndNeverFallsBackKeyByKey) {
  ASSERT_TRUE(WriteFile(GermanCache(), R"(<r><s name="Yes">Jawohl</s></r>)"));
  Restart(German, folder);
  EXPECT_EQ(SimpleLocalization::GetText("Yes"), "Jawohl");
  // The cache holds "Yes" alone. A key it lacks gives the error text and is not looked up in the
  // packaged table.
  EXPECT_EQ(SimpleLocalization::GetText("No"), "[ERROR]");
  EXPECT_EQ(SimpleLocalization::GetText("Yes", French), "Yes");
}

TEST_F(Localization, EndsWithAUsableTableWhateverGoesWrong) {
  ASSERT_TRUE(WriteFile(GermanCache(), R"(<r><s name="Yes">Jaw)"));
  EXPECT_TRUE(Restart(German, folder).IsLoad());
  // The cut cache is refused and the packaged German text appears. By the next check the file in
  // the cache parses again.
  EXPECT_EQ(SimpleLocalization::GetText("Yes"), "Ja");
  EXPECT_TRUE(ParseTextTable(*ReadFile(GermanCache())));

  // The German cache is a file by now, so no folder can be made beneath it. French must still
  // load.
  const Path unwritable = GermanCache() / "folder";
  Restart(French, unwritable);
  EXPECT_EQ(SimpleLocalization::GetText("Yes"), "Oui");
  EXPECT_EQ(Restart(Unknown, folder).Language(), English);

  // Not even the packaged English table can be read: the game goes on without texts.
  remove_all(folder);
  SimpleLocalization::packagedFolder = folder / "package";
  ASSERT_TRUE(WriteFile(folder / "package/Localization/English.xml", R"(<r><s name="Yes">Y)"));
  auto& bare = Restart(German, folder);
  // Cleared by hand because it is static and TearDown does not reset it. A later test would
  // otherwise look for its tables in the removed folder.
  SimpleLocalization::packagedFolder.clear();
  EXPECT_TRUE(bare.IsLoad());
  EXPECT_EQ(bare.Language(), English);
  EXPECT_EQ(SimpleLocalization::GetText("Yes"), "[ERROR]");
}

TEST_F(Localization, LabelsFollowTheLanguageWithoutDrifting) {
  auto& localization = Restart(English, folder);
  Text& plain = *kit::Label(root);
  LocalizationTextV2::Bind(plain, "Score", [](const std::string& text) { return text + " 12"; });
  auto& tuned = kit::Label(root).Add<LocalizationText>("Loading");
  tuned.localizationSp = kit::Child(root, "Spacer").At(5, 0);
  Loop::Step(0.01);
  EXPECT_EQ(plain.GetText(), "Score 12");

  localization.SetLanguage(Arabic);
  // The appended 12 has become Arabic as well, so the digits are converted after the binding's
  // function has run.
  EXPECT_EQ(plain.GetText(), "النتيجة ١٢");
  localization.SetLanguage(French);
  EXPECT_EQ(tuned.textComponent->GetText(), "Chargement");
  EXPECT_EQ(tuned.textComponent->FontSize(), 35);
  // The spacer began at 5, and 25 is 20 beyond that. The offset must be counted from the start and
  // not from where the language before left it.
  EXPECT_EQ(RectTransform::Of(*tuned.localizationSp).AnchoredPosition().x, 25);

  // "Get" also moves a sibling icon, which this one lacks.
  tuned.key = "Get";
  tuned.FollowKey = kit::Child(root, "Follower");
  localization.SetLanguage(Italian);
  EXPECT_EQ(RectTransform::Of(*tuned.FollowKey).AnchoredPosition().x, 12);
}

}  // namespace
}  // namespace game
