/*
 * Checks the event system twice over: static assertions fix which arguments and listeners compile
 * for an event, and the tests fix who is called, and in what order, at run time. Listeners append
 * their letter to a string passed by reference through the raise, so the returned text is the
 * order of the calls. Registrations belong to a Tracked owner and end with it.
 */
#include "game/core/events/event_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

constexpr Event<std::string&> kRoll{"Roll"};

/// Signs the roll, and then does whatever the test asks.
struct Signer : Tracked {
  // Registers at once, so the order in which signers are constructed is their order in the list.
  explicit Signer(char initial) : initial(initial) { Listen(); }
  void Listen() { EventHandler::RegisterEvent(kRoll, *this, &Signer::Sign); }
  void Leave() { EventHandler::UnregisterEvent(kRoll, *this, &Signer::Sign); }
  void Sign(std::string& roll) {
    roll += initial;
    // Emptied before it is called, so the action runs for one raise only, even if it raises or
    // sets another.
    if (const auto once = std::exchange(then, {})) once();
  }
  void Shout(std::string& roll) { roll += '!'; }

  char initial;
  std::function<void()> then;
};

std::string Roll() {
  std::string roll;
  EventHandler::ExecuteEvent(kRoll, roll);
  return roll;
}

/// Whether a raise of `event` with arguments of these types would compile.
template <class EventType, class... Args>
concept Raisable = requires(EventType event, const Object& object, Args... args) {
  // Both forms must compile, the one for everybody and the one for a single object.
  EventHandler::ExecuteEvent(event, args...);
  EventHandler::ExecuteEvent(object, event, args...);
};
/// Whether a listener of this kind could be registered for `event`.
template <class EventType, class Owner, class Listener>
concept Registrable = requires(EventType event, Owner& owner, Listener listener) {
  EventHandler::RegisterEvent(event, owner, listener);
};

using OnGotCup = decltype(EventConst::OnGotCup);
using SkinPerfect = decltype(EventConst::SkinPerfect);
using SaveGame = decltype(EventConst::SaveGame);
// Types and number of arguments must both fit: a string is no int, and one argument too few or too
// many is refused.
static_assert(Raisable<OnGotCup, int, bool>);
static_assert(!Raisable<OnGotCup, std::string, bool>);
static_assert(!Raisable<OnGotCup, int>);
static_assert(!Raisable<OnGotCup, int, bool, int>);
static_assert(Raisable<SkinPerfect>);
static_assert(!Raisable<SkinPerfect, int>);
static_assert(Raisable<SaveGame, std::string, bool, std::function<void(bool)>>);
static_assert(!Raisable<SaveGame, int, bool, std::function<void(bool)>>);
// A callback that takes nothing cannot stand in for one that is given a bool.
static_assert(!Raisable<SaveGame, std::string, bool, std::function<void()>>);
static_assert(Registrable<OnGotCup, Tracked, void (*)(int, bool)>);
// Listeners are held to the event's arguments as strictly as raises are.
static_assert(!Registrable<OnGotCup, Tracked, void (*)(const std::string&, bool)>);
static_assert(!Registrable<OnGotCup, Tracked, void (*)(int)>);
static_assert(Registrable<decltype(kRoll), Signer, decltype(&Signer::Sign)>);
static_assert(!Registrable<OnGotCup, Signer, decltype(&Signer::Sign)>);

TEST(EventHandler, CallsTheLastFirstAndRemovesTheEarliestEqualListener) {
  Signer a('a'), b('b');
  EventHandler::RegisterEvent(kRoll, b, &Signer::Shout);
  a.Listen();
  // The list is a, b, b's shout, a, called from the back.
  EXPECT_EQ(Roll(), "a!ba");

  a.Leave();
  EventHandler::UnregisterEvent(kRoll, b, &Signer::Shout);
  // The first of a's two entries went, leaving b, a. Had the later one gone, this would read "ba".
  EXPECT_EQ(Roll(), "ab");
}

TEST(EventHandler, SurvivesListenersThatComeAndGoDuringARaise) {
  Signer a('a'), b('b');
  std::optional<Signer> c('c'), late;
  Signer d('d');
  // Run from within d's own call, this removes the listener being called and one still to come,
  // destroys another, and adds a new one.
  d.then = [&] {
    d.Leave();
    b.Leave();
    c.reset();
    late.emplace('e');
  };
  // b and c are skipped though the raise had begun, and e waits for the next raise, where it comes
  // first as the latest.
  EXPECT_EQ(Roll(), "da");
  EXPECT_EQ(Roll(), "ea");
}

TEST(EventHandler, KeepsAnObjectsListenersToThatObject) {
  Object &skin = Object::Create("Skin"), &other = Object::Create("Other");
  // Taken before registering and compared at the end, since other listeners may exist in the
  // process.
  const int before = EventHandler::ListenerCount();
  // Outlives the skin, so the count can only return to its start if destroying the object removes
  // its listeners too.
  const Tracked owner;
  int heard = 0;
  EventHandler::RegisterEvent(skin, EventConst::SkinPerfect, owner, [&] { ++heard; });

  // Neither a raise for everybody nor one for another object reaches a listener bound to the skin.
  EventHandler::ExecuteEvent(EventConst::SkinPerfect);
  EventHandler::ExecuteEvent(other, EventConst::SkinPerfect);
  EXPECT_EQ(heard, 0);
  EventHandler::ExecuteEvent(skin, EventConst::SkinPerfect);
  EXPECT_EQ(heard, 1);

  skin.DestroyNow();
  other.DestroyNow();
  EventHandler::ExecuteEvent(EventConst::SkinPerfect);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(EventHandler::ListenerCount(), before);
}

}  // namespace
}  // namespace game
