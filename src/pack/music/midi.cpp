/*
 * Writes strokes as a single-track MIDI file. WriteMidi first collects messages with absolute
 * ticks, in stroke order, then sorts them by tick and encodes the gaps between them. SetUp adds a
 * role's program and mixer settings ahead of its first stroke and again when its instrument
 * changes.
 */
#include "pack/music/midi.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

// At MIDI's default tempo this makes a tick one millisecond.
constexpr int kTicksPerQuarter = 500;

enum Status { kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xb0, kProgram = 0xc0 };
enum Control { kVolume = 7, kPan = 10, kReverb = 91 };

/// A role's place on the mixing desk.
struct Strip {
  int channel;
  double levelDb;
  int pan;
  int reverb;
};

// Channels count from 0, so the drums' 9 is General MIDI's percussion channel.
const std::map<Role, Strip> kDesk = {
    {Role::Lead, {0, 0, 64, 45}},     {Role::Double, {1, -6, 78, 60}},
    {Role::Harmony, {2, -8, 46, 55}}, {Role::Pad, {3, -15, 64, 80}},
    {Role::Keys, {4, -10, 40, 40}},   {Role::Arp, {5, -9, 92, 60}},
    {Role::Bass, {6, -3, 64, 0}},     {Role::Drums, {9, -6, 64, 22}},
};

struct Message {
  long tick;
  std::vector<int> bytes;
};

long TickAt(double seconds) { return std::lround(seconds * 1000); }

void SetUp(const Stroke& stroke, std::vector<Message>& messages) {
  const Strip& strip = kDesk.at(stroke.role);
  const double db = std::min(0.0, strip.levelDb + stroke.instrument.trimDb);
  // General MIDI volume acts on amplitude as a square, hence 40 where a plain amplitude would take
  // 20: -6 dB gives 127 * 10^-0.15, or 90. The cap at 0 dB above keeps the result within 127.
  const int volume = int(std::lround(127 * std::pow(10, db / 40)));
  const long tick = TickAt(stroke.start);
  messages.push_back({tick, {kProgram | strip.channel, stroke.instrument.program}});
  messages.push_back({tick, {kControl | strip.channel, kVolume, volume}});
  messages.push_back({tick, {kControl | strip.channel, kPan, strip.pan}});
  messages.push_back({tick, {kControl | strip.channel, kReverb, strip.reverb}});
}

std::string BigEndian(size_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += char(value >> (8 * size));
  return bytes;
}

// Seven bits to a byte, high bits first, with the top bit set on all but the last: 200 becomes
// 0x81 0x48. The value must not be negative, since shifting would then never reach 0.
std::string VariableLength(long value) {
  std::string bytes(1, char(value & 0x7f));
  while (value >>= 7) bytes.insert(bytes.begin(), char(value | 0x80));
  return bytes;
}

}  // namespace

std::string WriteMidi(const std::vector<Stroke>& strokes, double seconds) {
  std::vector<Message> messages;
  std::map<Role, Instrument> inHand;
  for (const Stroke& stroke : strokes) {
    if (!inHand.contains(stroke.role) || inHand[stroke.role] != stroke.instrument) {
      inHand[stroke.role] = stroke.instrument;
      SetUp(stroke, messages);
    }
    const int channel = kDesk.at(stroke.role).channel;
    const int pitch = std::clamp(stroke.pitch, 0, 127);
    messages.push_back({TickAt(stroke.start), {kNoteOn | channel, pitch, stroke.velocity}});
    messages.push_back({TickAt(stroke.end), {kNoteOff | channel, pitch, 0}});
  }
  // Stability matters at equal ticks: a program change stays ahead of the note that needs it, and
  // a note's end stays ahead of a later stroke's start on the same pitch.
  std::ranges::stable_sort(messages, {}, &Message::tick);
  const long lastTick = messages.empty() ? 0 : messages.back().tick;
  // The end is put no earlier than the last message, so the sorted order and the non-negative gaps
  // hold.
  messages.push_back({std::max(lastTick, TickAt(seconds)), {0xff, 0x2f, 0}});  // End of track.

  std::string track;
  long tick = 0;
  for (const Message& message : messages) {
    track += VariableLength(message.tick - tick);
    track.append(message.bytes.begin(), message.bytes.end());
    tick = message.tick;
  }
  // The header holds its own length of 6, format 0, one track and the ticks in a quarter note.
  return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) +
         BigEndian(kTicksPerQuarter, 2) + "MTrk" + BigEndian(track.size(), 4) + track;
}

}  // namespace pack
