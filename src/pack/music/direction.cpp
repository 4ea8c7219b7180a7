/*
 * Applies one word of a direction line to a Direction. Direct tries the bare words first, flags
 * and then map types, and hands "name=value" to Set, which looks the name up among the roles, then
 * the grooves, then the numbers. The tables lead from a name to an enum value or a pointer to
 * member, so another setting of a known kind needs a field and a table entry. Words build on what
 * the Direction already holds, so a later word overrides an earlier one for the same setting.
 */
#include "pack/music/direction.h"

namespace pack {
namespace {

const std::map<std::string, Role> kRoles = {{"lead", Role::Lead},       {"double", Role::Double},
                                            {"harmony", Role::Harmony}, {"pad", Role::Pad},
                                            {"keys", Role::Keys},       {"arp", Role::Arp},
                                            {"bass", Role::Bass},       {"kit", Role::Drums}};
const std::map<std::string, Groove Direction::*> kGrooves = {{"drums", &Direction::groove},
                                                             {"fill", &Direction::fill}};
const std::map<std::string, int Direction::*> kNumbers = {{"tempo", &Direction::tempo},
                                                          {"key", &Direction::key},
                                                          {"force", &Direction::force},
                                                          {"every", &Direction::every},
                                                          {"bursts", &Direction::bursts}};
const std::map<std::string, bool Direction::*> kFlags = {
    {"crash", &Direction::crash}, {"ending", &Direction::ending}, {"listen", &Direction::listen}};
const std::map<std::string, MapType> kMapTypes = {{"line", MapType::Line},
                                                  {"snake", MapType::Snake}};

/// Reads "celesta", "celesta+1" (an octave up) or "piano-1:waltz".
std::optional<Voice> ParseVoice(const std::string& text, const Palette& palette) {
  const auto pieces = Split(text, ":");
  // Without a sign this is npos, and substr below then takes the whole piece as the name. The sign
  // stays with the number: "piano-1" gives "piano" and "-1".
  const size_t sign = pieces[0].find_first_of("+-");
  const auto instrument = palette.instruments.find(pieces[0].substr(0, sign));
  const auto octave = sign == text.npos ? 0 : ParseInt(pieces[0].substr(sign));
  if (instrument == palette.instruments.end() || !octave) return {};

  Voice voice{instrument->second, *octave};
  if (pieces.size() == 1) return voice;
  if (!palette.patterns.contains(pieces[1])) return {};
  voice.pattern = palette.patterns.at(pieces[1]);
  return voice;
}

bool Set(Direction& direction, const std::string& name, const std::string& value,
         const Palette& palette) {
  if (kRoles.contains(name)) {
    // Erasing first is what makes "off" work, as it also drops a voice that came with a band. A
    // misspelt instrument erases the voice too, but then the word is reported as a failure.
    direction.voices.erase(kRoles.at(name));
    const auto voice = ParseVoice(value, palette);
    if (voice) direction.voices[kRoles.at(name)] = *voice;
    return voice || value == "off";
  }
  if (kGrooves.contains(name)) {
    const bool known = palette.grooves.contains(value);
    // "off" stores an empty groove, which replaces one that came with a band.
    direction.*kGrooves.at(name) = known ? palette.grooves.at(value) : Groove{};
    return known || value == "off";
  }
  const auto number = ParseInt(value);
  if (!number || !kNumbers.contains(name)) return false;
  direction.*kNumbers.at(name) = *number;
  return true;
}

}  // namespace

Result<> Direct(Direction& direction, const std::string& word, const Palette& palette) {
  const auto pieces = Split(word, "=");
  // Flags can be set but not cleared by a word, so a direction that starts from a band keeps the
  // band's flags.
  if (kFlags.contains(word)) {
    direction.*kFlags.at(word) = true;
  } else if (kMapTypes.contains(word)) {
    direction.section = kMapTypes.at(word);
  } else if (pieces.size() != 2 || !Set(direction, pieces[0], pieces[1], palette)) {
    return Failure{fmt::format("'{}' names no band, setting, instrument or pattern", word)};
  }
  return {};
}

}  // namespace pack
