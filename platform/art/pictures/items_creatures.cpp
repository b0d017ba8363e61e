// Item pictures: small creatures, a nut and a rowing boat.
#include <utility>

#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kInk;

void nut(const Context& c) {
  Pen p = pen(c, 0.9);
  Colour shell = tint(c, 0x9A6A3A);
  p.oval(0.06, 0.2, 0.88, 0.78);
  p.fill(shell);
  // The cap and the seam of the shell.
  p.box(0.14, 0.08, 0.72, 0.24, 0.5);
  p.fill(darker(shell, 0.25));
  p.stroke({{0.5, 0.3}, {0.5, 0.94}}, darker(shell, 0.35), 0.03);
  p.stroke({{0.5, 0.08}, {0.56, 0.0}}, darker(shell, 0.4), 0.04);
  p.shine(0.2, 0.36, 0.14, 0.26);
}

void frog(const Context& c) {
  Pen p = pen(c, 1.3);
  Colour skin = tint(c, 0x4CAF50);
  // Folded back legs, the body, then the head with its two eyes on top.
  for (double x : {0.0, 0.66}) p.oval(x, 0.56, 0.34, 0.4);
  p.fill(darker(skin, 0.15));
  p.oval(0.14, 0.34, 0.72, 0.6);
  p.fill(skin);
  for (double x : {0.2, 0.56}) {
    p.oval(x, 0.12, 0.24, 0.3);
    p.fill(skin);
    p.dot(x + 0.12, 0.24, 0.1, palette::kParchment);
    p.dot(x + 0.13, 0.25, 0.05, kInk);
  }
  p.stroke({{0.34, 0.62}, {0.5, 0.68}, {0.66, 0.62}}, darker(skin, 0.45), 0.025);
}

void bug(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour shell = tint(c, 0x2C3E50);
  // Six legs, the shell split down the middle, the head and its feelers.
  for (double y : {0.42, 0.6, 0.78}) {
    p.stroke({{0.18, y}, {0.02, y + 0.08}}, kInk, 0.03);
    p.stroke({{0.82, y}, {0.98, y + 0.08}}, kInk, 0.03);
  }
  p.oval(0.16, 0.3, 0.68, 0.68);
  p.fill(shell);
  p.stroke({{0.5, 0.32}, {0.5, 0.96}}, kInk, 0.03);
  for (auto [x, y] : {std::pair{0.3, 0.5}, {0.62, 0.62}, {0.32, 0.76}})
    p.dot(x, y, 0.06, lighter(shell, 0.4));
  p.oval(0.34, 0.12, 0.32, 0.24);
  p.fill(kInk);
  p.stroke({{0.42, 0.14}, {0.32, 0.0}}, kInk, 0.025);
  p.stroke({{0.58, 0.14}, {0.68, 0.0}}, kInk, 0.025);
  p.shine(0.26, 0.38, 0.12, 0.18);
}

void worm(const Context& c) {
  Pen p = pen(c, 1.6);
  Colour skin = tint(c, 0xE08E79);
  p.stroke({{0.06, 0.7}, {0.24, 0.4}, {0.44, 0.72}, {0.64, 0.4}, {0.86, 0.5}}, skin, 0.18);
  // Rings along the body and the head's eye.
  for (auto [x, y] : {std::pair{0.24, 0.42}, {0.44, 0.7}, {0.64, 0.42}})
    p.stroke({{x - 0.03, y - 0.07}, {x + 0.03, y + 0.07}}, darker(skin, 0.25), 0.025);
  p.dot(0.86, 0.48, 0.05, kInk);
}

void boat(const Context& c) {
  Pen p = pen(c, 1.7);
  Colour wood = tint(c, 0x8B5A2B);
  // Water under the hull, the hull with its planks, two oars.
  p.box(0.0, 0.86, 1.0, 0.14, 0.4);
  p.fill(kWater);
  p.stroke({{0.2, 0.1}, {0.36, 0.9}}, palette::kWoodDark, 0.035);
  p.stroke({{0.8, 0.1}, {0.64, 0.9}}, palette::kWoodDark, 0.035);
  p.poly({{0.0, 0.4}, {1.0, 0.4}, {0.84, 0.9}, {0.16, 0.9}});
  p.fill(wood);
  for (double y : {0.56, 0.72}) p.stroke({{0.06, y}, {0.94, y}}, darker(wood, 0.3), 0.02);
  p.box(0.0, 0.36, 1.0, 0.08, 0.5);
  p.fill(darker(wood, 0.2));
}

// A pale sheet-like spirit: round head, wavy hem, two dark eyes and an open mouth.
void ghost(const Context& c) {
  Pen p = pen(c, 0.85);
  Colour sheet = tint(c, 0xEEF2F7);
  p.poly({{0.12, 0.45},
          {0.2, 0.18},
          {0.5, 0.02},
          {0.8, 0.18},
          {0.88, 0.45},
          {0.9, 0.96},
          {0.75, 0.86},
          {0.6, 0.98},
          {0.45, 0.86},
          {0.3, 0.98},
          {0.1, 0.9}});
  p.fill(sheet);
  for (double x : {0.34, 0.6}) p.oval(x, 0.3, 0.1, 0.16);
  p.fill(kInk);
  p.oval(0.44, 0.56, 0.14, 0.14);
  p.fill(darker(sheet, 0.6));
  p.shine(0.24, 0.16, 0.12, 0.24);
}

constexpr PictureEntry kCreatures[] = {
    {Picture::Nut, nut, onSurface(3, 2.7)},   {Picture::Frog, frog, onSurface(7, 9.1)},
    {Picture::Bug, bug, onSurface(3, 3)},     {Picture::Worm, worm, onSurface(8, 12.8)},
    {Picture::Boat, boat, onSurface(20, 34)}, {Picture::Ghost, ghost, onFloor(150, 127.5)},
};

}  // namespace

std::span<const PictureEntry> creaturePictures() { return kCreatures; }

}  // namespace platform::art
