#pragma once
// The order of the fruit bowl's buttons: the names tapped so far, joined, and
// the expected text. A tap whose digit differs from the one expected at its
// place empties what was tapped, and does not count as a first tap either.
#include <string>

namespace level04 {

class TapOrder {
 public:
  enum class Tap { Wrong, Right, Complete };
  explicit TapOrder(std::string correct) : correct_(std::move(correct)) {}

  Tap add(const std::string& name) {
    str_ += name;
    if (name.empty() || str_.size() > correct_.size() || str_.back() != correct_[str_.size() - 1]) {
      str_.clear();
      return Tap::Wrong;
    }
    return str_ == correct_ ? Tap::Complete : Tap::Right;
  }
  void clear() { str_.clear(); }
  const std::string& str() const { return str_; }

 private:
  std::string correct_, str_;
};

}  // namespace level04
