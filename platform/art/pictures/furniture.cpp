// Furniture and fittings: the table of their drawings (parts.h lists them by file).
#include "platform/art/pictures/furniture.h"

namespace platform::art {

namespace {

constexpr int kOpens = 3;   // closed, ajar, open
constexpr int kLights = 2;  // off, lit
constexpr int kCovers = 2;  // cover on, cover off

constexpr PictureEntry kFurniture[] = {
    {Picture::Door, drawDoorPicture, kOpens},
    {Picture::Cupboard, drawCupboard, kOpens},
    {Picture::Chest, drawChestPicture, kOpens},
    {Picture::Drawer, drawDrawerPicture, kOpens},
    {Picture::Box, drawBoxPicture, kOpens},
    {Picture::Safe, drawSafe, kOpens},
    {Picture::Cabinet, drawCabinet, kOpens},
    {Picture::Fridge, drawFridge, kOpens},
    {Picture::Wardrobe, drawWardrobe, kOpens},
    {Picture::Hatch, drawHatch, kOpens},
    {Picture::Curtain, drawCurtain, kOpens},
    {Picture::Lamp, drawLamp, kLights},
    {Picture::Speaker, drawSpeaker, kCovers},
    {Picture::Shelf, drawShelf},
    {Picture::Bookcase, drawBookcase},
    {Picture::Table, drawTable},
    {Picture::Desk, drawDesk},
    {Picture::Chair, drawChair},
    {Picture::Sofa, drawSofa},
    {Picture::Bed, drawBed},
    {Picture::Cart, drawCart},
    {Picture::Bench, drawBench},
    {Picture::Rug, drawRug},
    {Picture::Sink, drawSink},
    {Picture::Bathtub, drawBathtub},
    {Picture::Stairs, drawStairs},
    {Picture::Fireplace, drawFireplace},
    {Picture::Mirror, drawMirror},
    {Picture::Window, drawWindow},
    {Picture::Clock, drawClock},
    {Picture::Painting, drawPainting},
    {Picture::Poster, drawPoster},
    {Picture::Board, drawBoard},
    {Picture::Tv, drawTv},
    {Picture::Computer, drawComputer},
    {Picture::Phone, drawPhone},
    {Picture::Fan, drawFan},
    {Picture::Pipe, drawPipe},
    {Picture::Plant, drawPlant},
    {Picture::FlowerPot, drawFlowerPot},
    {Picture::Vase, drawVase},
    {Picture::Basket, drawBasket},
    {Picture::Crate, drawCrate},
    {Picture::Barrel, drawBarrel},
    {Picture::Toolbox, drawToolbox},
    {Picture::Altar, drawAltar},
    {Picture::Pillar, drawPillar},
    {Picture::Cage, drawCage},
    {Picture::Tree, drawTree},
    {Picture::Fence, drawFence},
    {Picture::Car, drawCar},
    {Picture::Tent, drawTent},
    {Picture::Statue, drawStatue},
    {Picture::Aquarium, drawAquarium},
    {Picture::Easel, drawEasel},
    {Picture::DisplayCase, drawDisplayCase},
    {Picture::Calendar, drawCalendar},
    {Picture::Coffin, drawCoffin},
    {Picture::House, drawHouse},
    {Picture::Rack, drawRack},
    {Picture::Scales, drawScales},
    {Picture::Log, drawLog},
    {Picture::LogPile, drawLogPile},
    {Picture::Grass, drawGrass},
    {Picture::Nest, drawNest},
    {Picture::Bush, drawBush},
    {Picture::Well, drawWell},
    {Picture::Rock, drawRock},
    {Picture::Pond, drawPond},
    {Picture::Stump, drawStump},
    {Picture::Shed, drawShed},
    {Picture::FlowerBed, drawFlowerBed},
    {Picture::Soil, drawSoil},
    {Picture::Pit, drawPit},
};

}  // namespace

std::span<const PictureEntry> furniturePictures() { return kFurniture; }

}  // namespace platform::art
