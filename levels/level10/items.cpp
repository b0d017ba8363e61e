// Level 10's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the four Stones of the rooms are
// grey, blue, green and red; the niche's four are the same hues, lighter;
// the main Stone is black. The first Lever is brass, the second steel; the
// Joysticks red and blue.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Stick", "stick_taken", "iner1", 0x8B5A2B, P::Stick},
    {"Tool", "tool_taken", "", 0x708090, P::Wrench},
    {"Magnet", "magnet_taken", "", 0xD7263D, P::Magnet},
    {"Wire", "wire_taken", "", 0xB87333, P::Wire},
    {"Lever", "lever_taken1", "", 0xC9A227, P::Lever, "1"},
    {"Car", "car_taken", "", 0x2E86C1, P::Car},
    {"Battery", "battery_taken1", "", 0x27AE60, P::Battery},
    {"Battery", "battery_taken2", "", 0xE67E22, P::Battery},
    {"Bulb", "bulb_taken1", "", 0xF2D13A, P::Bulb, "1"},
    {"Stone", "stone_taken1", "iner2", 0x8E8E8E, P::Stone},
    {"Stone", "stone_taken2", "iner2", 0x3A7BD5, P::Stone},
    {"Stone", "stone_taken3", "iner2", 0x2E8B57, P::Stone},
    {"Stone", "stone_taken4", "iner2", 0xC0392B, P::Stone},
    {"Stone", "mainstone_taken", "", 0x222222, P::Stone},
    {"Joystick", "joystick_taken", "iner3", 0xC0392B, P::Joystick},
    {"Clue Paper", "clue_taken1", "iner4", 0xF1E4C6, P::Note},
    {"Bulb", "bulb_taken2", "", 0xF5E16B, P::Bulb, "2"},
    {"Bulb", "bulb_taken3", "", 0xF7EA9A, P::Bulb, "3"},
    {"Bulb", "bulb_taken4", "", 0xE8C547, P::Bulb, "4"},
    {"Fuse", "fuse_taken", "", 0x9FD3E6, P::Fuse},
    {"Lever", "lever_taken2", "", 0xA9B4C2, P::Lever, "2"},
    {"Tied Magnet", "readymagnet_taken", "", 0xB87333, P::Magnet},
    {"Stone", "rstone_taken1", "", 0xC8C8C8, P::Stone},
    {"Stone", "rstone_taken2", "", 0x8FB8F0, P::Stone},
    {"Stone", "rstone_taken3", "", 0x8FD4A8, P::Stone},
    {"Stone", "rstone_taken4", "", 0xF0968C, P::Stone},
    {"Joystick", "rjoystick_taken", "", 0x3A7BD5, P::Joystick},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level10
