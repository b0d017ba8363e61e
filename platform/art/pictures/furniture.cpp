// Furniture and fittings: the table of their drawings (parts.h lists them by file).
#include "platform/art/pictures/furniture.h"

namespace platform::art {

namespace {

// The opening drawings shown turn the frame into c.progress(), where 0 is closed and 1 is fully
// open, so ajar is a value between. Some branch on the exact ends: the box draws its lid only at
// 0, and the chest changes from a lifted lid to a standing one only at 1. A different count
// changes which steps between are seen, but both ends must still be reached.
constexpr int kOpens = 3;   // closed, ajar, open
// Only the lamp uses this count. It is kept apart from kCovers, though both are 2, so that one can
// change without the other.
constexpr int kLights = 2;  // off, lit
// Only the speaker uses this count, for a cover that is on or off rather than a door that swings.
constexpr int kCovers = 2;  // cover on, cover off

// A row holds the picture, its drawing, its placement and, where it has several frames, their
// count. The placement gives height before width, and width over height matches the aspect the
// drawing passes to fullPen: the door's 102.5 / 205 is its 0.5, so change both together. The
// braced numbers follow the drawing too. The table's 0.1, 0.9, 0.2 is the back edge of its top,
// and the desk's range starts at 0.4 because its lamp reaches 0.36. Moving such a surface in a
// drawing means changing its row as well.
constexpr PictureEntry kFurniture[] = {
    {Picture::Door, drawDoorPicture, onFloor(205, 102.5), kOpens},
    {Picture::Cupboard, drawCupboard, onFloor(190, 152, {0, 1, 0}), kOpens},
    {Picture::Chest, drawChestPicture, onFloor(60, 84, {0.1, 0.9, 0.1}), kOpens},
    {Picture::Drawer, drawDrawerPicture, onFloor(85, 93.5, {0, 1, 0}), kOpens},
    {Picture::Box, drawBoxPicture, onSurface(25, 30, {0.1, 0.9, 0.2}), kOpens},
    {Picture::Safe, drawSafe, onFloor(70, 66.5, {0, 1, 0}), kOpens},
    {Picture::Cabinet, drawCabinet, onFloor(110, 82.5, {0, 1, 0}), kOpens},
    {Picture::Fridge, drawFridge, onFloor(180, 99), kOpens},
    {Picture::Wardrobe, drawWardrobe, onFloor(200, 120), kOpens},
    {Picture::Hatch, drawHatch, onFloor(60, 75), kOpens},
    {Picture::Curtain, drawCurtain, onWall(160, 144), kOpens},
    {Picture::Lamp, drawLamp, onSurface(50, 30), kLights},
    {Picture::Speaker, drawSpeaker, onFloor(90, 63), kCovers},
    {Picture::Shelf, drawShelf, onWall(25, 55, {0, 1, 0.6})},
    {Picture::Bookcase, drawBookcase, onFloor(200, 150, {0.05, 0.95, 0})},
    {Picture::Table, drawTable, onFloor(75, 120, {0.1, 0.9, 0.2})},
    {Picture::Desk, drawDesk, onFloor(78, 117, {0.4, 1, 0.2})},
    {Picture::Chair, drawChair, onFloor(95, 66.5)},
    {Picture::Sofa, drawSofa, onFloor(85, 170)},
    {Picture::Bed, drawBed, onFloor(95, 171)},
    {Picture::Cart, drawCart, onFloor(80, 112, {0.1, 0.9, 0.3})},
    {Picture::Bench, drawBench, onFloor(45, 108, {0, 1, 0.3})},
    {Picture::Rug, drawRug, onFloor(40, 100)},
    {Picture::Sink, drawSink, onFloor(90, 108)},
    {Picture::Bathtub, drawBathtub, onFloor(60, 120)},
    {Picture::Stairs, drawStairs, onFloor(250, 250)},
    {Picture::Fireplace, drawFireplace, onFloor(120, 144, {0, 1, 0.1})},
    {Picture::Mirror, drawMirror, onWall(70, 49)},
    {Picture::Window, drawWindow, onWall(110, 93.5)},
    {Picture::Clock, drawClock, onWall(35, 35)},
    {Picture::Painting, drawPainting, onWall(60, 78)},
    {Picture::Poster, drawPoster, onWall(70, 50.4)},
    {Picture::Board, drawBoard, onWall(80, 120)},
    {Picture::Tv, drawTv, onWall(55, 71.5)},
    {Picture::Computer, drawComputer, onSurface(45, 54)},
    {Picture::Phone, drawPhone, onSurface(15, 18)},
    {Picture::Fan, drawFan, onWall(45, 45)},
    {Picture::Pipe, drawPipe, onWall(40, 64)},
    {Picture::Plant, drawPlant, onFloor(110, 77)},
    {Picture::FlowerPot, drawFlowerPot, onSurface(30, 24)},
    {Picture::Vase, drawVase, onSurface(35, 21)},
    {Picture::Basket, drawBasket, onSurface(30, 39, {0.2, 0.8, 0.6})},
    {Picture::Crate, drawCrate, onFloor(55, 60.5, {0, 1, 0})},
    {Picture::Barrel, drawBarrel, onFloor(90, 67.5, {0.1, 0.9, 0})},
    {Picture::Toolbox, drawToolbox, onSurface(25, 40)},
    {Picture::Altar, drawAltar, onFloor(100, 130, {0, 1, 0.2})},
    {Picture::Pillar, drawPillar, onFloor(260, 78)},
    {Picture::Cage, drawCage, onFloor(90, 72)},
    {Picture::Tree, drawTree, onGround(400, 320)},
    {Picture::Fence, drawFence, onGround(110, 242)},
    {Picture::Car, drawCar, onGround(150, 330)},
    {Picture::Tent, drawTent, onGround(200, 300)},
    {Picture::Statue, drawStatue, onFloor(180, 90)},
    {Picture::Aquarium, drawAquarium, onSurface(45, 63)},
    {Picture::Easel, drawEasel, onFloor(170, 127.5)},
    {Picture::DisplayCase, drawDisplayCase, onFloor(130, 156, {0.1, 0.9, 0.5})},
    {Picture::Calendar, drawCalendar, onWall(40, 32)},
    {Picture::Coffin, drawCoffin, onFloor(70, 126)},
    {Picture::House, drawHouse, onGround(500, 500)},
    {Picture::Rack, drawRack, onSurface(30, 36)},
    {Picture::Scales, drawScales, onSurface(40, 52)},
    {Picture::Doorway, drawDoorway, onFloor(205, 110)},
    {Picture::Gap, drawGap, onFloor(160, 176)},
    {Picture::LadderTop, drawLadderTop, onFloor(80, 80)},
    {Picture::BareTree, drawBareTree, onGround(400, 320), 2},
    {Picture::Laptop, drawLaptop, onSurface(25, 34), 2},
    {Picture::Log, drawLog, onGround(40, 104, {0.2, 0.7, 0.32})},
    {Picture::LogPile, drawLogPile, onGround(90, 135, {0.3, 0.7, 0.06})},
    {Picture::Grass, drawGrass, onGround(40, 88, {0.2, 0.8, 0.86})},
    {Picture::Nest, drawNest, onGround(15, 30, {0.25, 0.75, 0.55})},
    {Picture::Bush, drawBush, onGround(100, 140, {0.3, 0.7, 0.95})},
    {Picture::Well, drawWell, onGround(200, 180, {0.2, 0.8, 0.64})},
    {Picture::Rock, drawRock, onGround(60, 90, {0.4, 0.6, 0.2})},
    {Picture::Pond, drawPond, onGround(60, 144, {0.25, 0.55, 0.62})},
    {Picture::Stump, drawStump, onGround(50, 80, {0.25, 0.75, 0.28})},
    {Picture::Shed, drawShed, onGround(250, 250)},
    {Picture::FlowerBed, drawFlowerBed, onGround(50, 120, {0.2, 0.8, 0.62})},
    {Picture::Soil, drawSoil, onGround(25, 65, {0.25, 0.75, 0.7})},
    {Picture::Pit, drawPit, onGround(40, 88, {0.3, 0.7, 0.7})},
    {Picture::PegRack, drawPegRack, onWall(50, 90, {0.1, 0.9, 0.78})},
};

}  // namespace

// The span points at the constexpr array itself, which lives as long as the program, so a caller
// may keep it and nothing is copied. Its length comes from the array, so a new row needs no count
// changed here. Rows come out in the order written above.
std::span<const PictureEntry> furniturePictures() { return kFurniture; }

}  // namespace platform::art
