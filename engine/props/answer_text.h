#pragma once
// The answer each checking kind notes (registry.h), written as its clue and
// the pages write it.
#include <string>

#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"

namespace engine {

// The targets' faces, "8 5 10 7" (or the words the dials show); a pair lock's
// pairs "4 and 6, 2 and 3".
std::string answerText(const DialLockRow& row);
// The goal faces tile by tile, a run of one face told as one: "four stars,
// heart, gem" (their numbers without pictures).
std::string answerText(const TileSwapRow& row);
// The buttons' marks in the order to tap them, "1 2 2 3".
std::string answerText(const OrderPuzzleRow& row);
// How many buttons to press, "three buttons" (and how often, past once).
std::string answerText(const PressRow& row);

}  // namespace engine
