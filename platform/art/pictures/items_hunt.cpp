// Item pictures: a shark, the gun, its bullets, a bomb and the meat that
// deal with it, a paddle and the mud it lies in.
#include <utility>

#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kInk;

// A grey shark side on, facing left: a pale belly, a tall back fin and a forked tail.
void shark(const Context& c) {
  Pen p = pen(c, 2.4);
  Colour skin = tint(c, 0x6F8294);
  p.poly({{0.36, 0.32}, {0.5, 0.0}, {0.58, 0.34}});
  p.fill(darker(skin, 0.1));
  p.poly({{0.8, 0.5}, {1.0, 0.1}, {0.94, 0.5}, {1.0, 0.92}});
  p.fill(darker(skin, 0.1));
  p.oval(0.0, 0.28, 0.86, 0.46);
  p.fill(skin);
  p.oval(0.08, 0.52, 0.6, 0.18);
  p.fill(0xE9EEF2);
  p.poly({{0.34, 0.62}, {0.46, 0.92}, {0.5, 0.64}});
  p.fill(darker(skin, 0.15));
  p.dot(0.13, 0.44, 0.06, kInk);
  for (double x : {0.26, 0.3, 0.34}) p.line({{x, 0.42}, {x - 0.02, 0.56}}, darker(skin, 0.35));
}

// A pistol facing left: barrel, trigger guard and grip.
void gun(const Context& c) {
  Pen p = pen(c, 1.6);
  Colour metal = tint(c, kIron);
  p.box(0.0, 0.14, 0.9, 0.24, 0.2);
  p.fill(metal);
  p.poly({{0.56, 0.36}, {0.94, 0.36}, {1.0, 0.96}, {0.7, 0.96}});
  p.fill(darker(metal, 0.2));
  p.rim(0.44, 0.36, 0.18, 0.28, darker(metal, 0.3));
  p.dot(0.04, 0.26, 0.06, kInk);
  p.shine(0.1, 0.16, 0.5, 0.06);
}

// A brass cartridge with a rounded copper tip, standing.
void bullet(const Context& c) {
  Pen p = pen(c, 0.4);
  p.box(0.1, 0.4, 0.8, 0.58, 0.1);
  p.fill(tint(c, 0xC9A227));
  p.poly({{0.1, 0.42}, {0.2, 0.12}, {0.5, 0.0}, {0.8, 0.12}, {0.9, 0.42}});
  p.fill(0xB87333);
  p.line({{0.1, 0.86}, {0.9, 0.86}}, darker(0xC9A227, 0.35));
}

// A black round bomb with a fuse and a spark.
void bomb(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour body = tint(c, 0x2E2E33);
  p.oval(0.06, 0.22, 0.76, 0.76);
  p.fill(body);
  p.box(0.5, 0.14, 0.18, 0.14, 0.2);
  p.fill(kMetal);
  p.stroke({{0.6, 0.14}, {0.72, 0.04}, {0.86, 0.08}}, 0x8B5A2B, 0.04);
  p.dot(0.9, 0.08, 0.1, 0xF2C94C);
  p.shine(0.2, 0.34, 0.2, 0.16);
}

// A red joint of meat on its white bone.
void meat(const Context& c) {
  Pen p = tilted(c, 1.6, kAcross);
  p.stroke({{0.6, 0.5}, {0.96, 0.5}}, kBone, 0.16);
  p.oval(0.88, 0.3, 0.12, 0.2);
  p.oval(0.88, 0.5, 0.12, 0.2);
  p.merge(kBone);
  p.oval(0.0, 0.1, 0.7, 0.8);
  p.fill(tint(c, 0xB5403A));
  p.rim(0.14, 0.26, 0.38, 0.46, 0xF2B8B0);
}

// A wooden paddle: a long shaft with a broad blade.
void paddle(const Context& c) {
  Pen p = tilted(c, 4.0, kAcross);
  Colour wood = tint(c, palette::kWoodLight);
  p.stroke({{0.0, 0.5}, {0.62, 0.5}}, wood, 0.16);
  p.oval(0.56, 0.14, 0.44, 0.72);
  p.fill(wood);
  p.line({{0.62, 0.5}, {0.96, 0.5}}, darker(wood, 0.3));
}

// A brown puddle of mud with darker lumps and a wet shine.
void mud(const Context& c) {
  Pen p = pen(c, 2.2);
  Colour earth = tint(c, 0x6B4A2B);
  p.oval(0.0, 0.3, 1.0, 0.66);
  p.fill(earth);
  for (auto [x, y] : {std::pair{0.24, 0.56}, std::pair{0.52, 0.7}, std::pair{0.74, 0.52}})
    p.dot(x, y, 0.1, darker(earth, 0.3));
  p.shine(0.3, 0.4, 0.3, 0.08);
}

constexpr PictureEntry kHunt[] = {
    {Picture::Shark, shark, onSurface(100, 240)},  {Picture::Gun, gun, onSurface(15, 24)},
    {Picture::Bullet, bullet, onSurface(3, 1.2)}, {Picture::Bomb, bomb, onSurface(25, 25)},
    {Picture::Meat, meat, onSurface(16.8, 17.5)}, {Picture::Paddle, paddle, onSurface(100.1, 111.2)},
    {Picture::Mud, mud, onGround(20, 44)},
};

}  // namespace

std::span<const PictureEntry> huntPictures() { return kHunt; }

}  // namespace platform::art
