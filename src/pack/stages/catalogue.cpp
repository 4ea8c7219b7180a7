/*
 * Reads the stage list line by line into a catalogue, then joins that catalogue with the parsed
 * scores to write the tab-separated stage table. Parsing stops at the first bad line and names it.
 * The checks made there, on unlock rules and on repeated or unlisted ids, are what let the table
 * writer look values up without checking again. Listings and scores are paired by position alone.
 */
#include "pack/stages/catalogue.h"

#include <algorithm>
#include <span>

#include "pack/cache.h"
#include "pack/stages/chart.h"

namespace pack {
namespace {

constexpr int kChristmas = 1225;
constexpr double kListenSeconds = 24;

// Serves both as the list of rules that ReadStage accepts and as the codes that Row writes, so the
// lookup in Row finds every rule that was parsed.
const std::map<std::string, int> kUnlockCodes = {
    {"crown", 0}, {"buy", 1}, {"free", 2}, {"vip", 3}, {"ad", 4}, {"festival", kChristmas}};
const std::map<std::string, int Listing::*> kNumbers = {{"level", &Listing::level},
                                                        {"theme", &Listing::theme},
                                                        {"crowns", &Listing::crowns},
                                                        {"diamonds", &Listing::diamonds},
                                                        {"snowflakes", &Listing::snowflakes}};
const std::map<std::string, bool Listing::*> kFlags = {{"built-in", &Listing::builtIn},
                                                       {"hard", &Listing::hard}};

bool Lists(const Catalogue& catalogue, int id) {
  return std::ranges::count(catalogue.stages, id, &Listing::id) > 0;
}

Result<> ReadStage(const std::vector<std::string>& words, Catalogue& catalogue) {
  const auto id = ParseInt(words[0]);
  // ReadLine has already dropped empty lines, so words[0] exists; the size is tested before
  // words[2] is touched.
  if (!id || words.size() < 3 || !kUnlockCodes.contains(words[2])) {
    return Failure{"expected an id, a song and an unlock rule"};
  }
  if (Lists(catalogue, *id)) return Failure{"the id is taken"};

  // Filled by position, so id, song and unlock must stay the first three fields of Listing.
  Listing stage{*id, words[1], words[2]};
  for (const std::string& word : std::span(words).subspan(3)) {
    // "level=3" splits into "level" and "3". A bare "level" has no number at its end and falls
    // through to the failure, as does an unknown word.
    const auto pieces = Split(word, "=");
    if (kFlags.contains(word)) {
      stage.*kFlags.at(word) = true;
    } else if (kNumbers.contains(pieces[0]) && ParseInt(pieces.back())) {
      stage.*kNumbers.at(pieces[0]) = *ParseInt(pieces.back());
    } else {
      return Failure{fmt::format("cannot read '{}'", word)};
    }
  }
  catalogue.stages.push_back(stage);
  return {};
}

Result<> ReadLine(const std::vector<std::string>& words, Catalogue& catalogue) {
  if (words.empty()) return {};
  // These two words open a list of ids; a line with any other first word must describe a stage.
  if (words[0] != "weekdays" && words[0] != "recommended") return ReadStage(words, catalogue);
  for (const std::string& word : std::span(words).subspan(1)) {
    const auto id = ParseInt(word);
    // Ids are looked up among the stages read so far, so these lines must come after the stages
    // they name.
    if (!id || !Lists(catalogue, *id)) return Failure{fmt::format("no stage {} above", word)};
    (words[0] == "weekdays" ? catalogue.weekdays : catalogue.recommended).push_back(*id);
  }
  return {};
}

std::string Row(const Listing& stage, const Score& score, int serial) {
  const auto& passages = score.passages;
  // The first passage marked for listening wins, and without one the excerpt starts at 0. A
  // passage at 30 s gives 30.00 to 54.00, or to the end of a shorter song.
  const auto best = std::ranges::find_if(passages, [](auto& p) { return p.direction.listen; });
  const double listenFrom = best == passages.end() ? 0 : best->start;
  const bool mix = std::ranges::any_of(passages, [](auto& p) { return !!p.direction.section; });
  const bool festive = stage.unlock == "festival";
  // The nineteen fields must keep the order of the names in kHeaders. The diamonds column holds
  // the constant per stage, while the listing's own diamonds go under price.
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t", stage.id, serial, score.title,
                     score.composer, kDiamondsPerStage, kUnlockCodes.at(stage.unlock), stage.crowns,
                     stage.diamonds, stage.theme) +
         fmt::format("{:.2f}\t{:.2f}\t{}\t{}\tstage_{}\t{:d}\t{:d}\t{}\t{}\t{}\n", listenFrom,
                     std::min(listenFrom + kListenSeconds, score.Length()), stage.level, stage.song,
                     stage.id, mix, stage.hard, festive ? kChristmas : 0, stage.snowflakes,
                     festive ? "20-31" : "8-16");
}

}  // namespace

Result<Catalogue> ParseCatalogue(const Source& source) {
  Catalogue catalogue;
  for (const std::string& line : Split(source.text, "\n")) {
    if (const auto read = ReadLine(Words(line), catalogue); !read) {
      return source.Fault(fmt::format("'{}': {}", Trim(line), read.Reason()));
    }
  }
  if (catalogue.weekdays.size() != 7) return source.Fault("weekdays needs seven stages");
  return catalogue;
}

// Needs one score for each stage, in the same order, since scores[i] is written with stages[i].
std::string StageTable(const Catalogue& catalogue, const std::vector<Score>& scores) {
  constexpr std::string_view kUnlockAllOff = "0\n";
  constexpr std::string_view kHeaders =
      "id\tnumber\tname\tauthor\tdiamonds\tunlock\tcrowns\tprice\ttheme\tlisten from\tlisten to\t"
      "level\tsong\tstage file\tmix\thard\tfestival\tsnowflakes\tsnow reward\n"
      "int\ttext\ttext\ttext\tint\tcode\tint\tint\tint\tfloat\tfloat\t"
      "int\ttext\ttext\tflag\tflag\tcode\tint\trange\n";
  // The weekday ids take a line each and the recommended ids share one line, followed by the 0
  // line and the two header lines.
  std::string body = fmt::format("{}\n{}\n{}{}", fmt::join(catalogue.weekdays, "\n"),
                                 fmt::join(catalogue.recommended, "\t"), kUnlockAllOff, kHeaders);
  int serial = 0;
  for (size_t i = 0; i < scores.size(); ++i) {
    // Only stages that are not VIP advance the count: free, vip, buy are numbered 1, -1, 2.
    const Listing& stage = catalogue.stages[i];
    // The game moves VIP stages about, so a number would stand out of order.
    body += Row(stage, scores[i], stage.unlock == "vip" ? -1 : ++serial);
  }
  // The game replaces its copy when the first line differs.
  return Digest({body}) + "\n" + body;
}

}  // namespace pack
