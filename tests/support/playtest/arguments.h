/*
 * Splits a command line into typed arguments, each call taking the next word off the front, so
 * calls must follow the order of the words. A bad value throws with its text in the message, and
 * its word is already used up by then.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace support {

/// The words of a command, taken from the left. One that is missing or wrong throws.
class Arguments {
 public:
  // Keeps a view, not a copy: the text must outlive this object.
  explicit Arguments(std::string_view line) : rest_(engine::Trim(line)) {}

  bool Empty() const { return rest_.empty(); }

  std::string Word() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    // Without a blank `find` gives `npos`, and the word is all that is left.
    const std::string word(rest_.substr(0, rest_.find(' ')));
    rest_ = engine::Trim(rest_.substr(word.size()));
    return word;
  }

  /// All the rest, blanks included.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

  float Number() {
    const std::string word = Word();
    const auto number = engine::ParseFloat(word);
    // The parser's success is not enough: infinity and NaN are refused too.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument(word + " is not a number");
    return *number;
  }

  int Integer() {
    const std::string word = Word();
    const auto number = engine::ParseInt(word);
    if (!number) throw std::invalid_argument(word + " is not a whole number");
    return *number;
  }

  // Braces fix the order from left to right, so "540 960" gives x 540 and y 960; function
  // arguments in parentheses would not promise that.
  engine::Vec2 Point() { return {Number(), Number()}; }

  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string word = Word();
    for (const auto& [name, value] : choices) {
      // Names must match whole and in the same case.
      if (name == word) return value;
    }
    throw std::invalid_argument(word + " is not one of the choices");
  }

 private:
  std::string_view rest_;
};

}  // namespace support
