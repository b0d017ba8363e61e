/*
 * Declares the drawings of the furniture group, so that the table in furniture.cpp can take their
 * addresses while their bodies sit in other source files. They all share one signature, a Context
 * in and nothing returned, which lets a single table hold them. Each drawing gets its area, look
 * and progress from that Context. A new one needs a declaration here, a body in one source file
 * and a row in the table.
 */
#pragma once
// The furniture pictures come in files by kind; furniture.cpp joins them into
// the one furniture table.
#include "platform/art/pictures.h"

namespace platform::art {

// The drawings of the furniture group, by file.
void drawDoorPicture(const Context& c);
void drawCupboard(const Context& c);
void drawChestPicture(const Context& c);
void drawDrawerPicture(const Context& c);
void drawBoxPicture(const Context& c);
// Takes its body colour from the context's tint, unlike the wooden pieces around it, which use
// woodOf. With the kBareFace variant it leaves out the combination dial but keeps the handle.
void drawSafe(const Context& c);
void drawCabinet(const Context& c);
void drawFridge(const Context& c);
void drawWardrobe(const Context& c);
void drawHatch(const Context& c);

// From here to drawFireplace the context is only passed on to fullPen, so these bodies choose
// fixed colours and have no open or shut state.
void drawShelf(const Context& c);
void drawBookcase(const Context& c);
void drawTable(const Context& c);
void drawDesk(const Context& c);
void drawChair(const Context& c);
void drawSofa(const Context& c);
void drawBed(const Context& c);
void drawCart(const Context& c);
void drawBench(const Context& c);
void drawRug(const Context& c);
void drawSink(const Context& c);
void drawBathtub(const Context& c);
void drawStairs(const Context& c);
void drawFireplace(const Context& c);

void drawMirror(const Context& c);
void drawWindow(const Context& c);
void drawCurtain(const Context& c);
void drawLamp(const Context& c);
void drawClock(const Context& c);
void drawPainting(const Context& c);
void drawPoster(const Context& c);
void drawBoard(const Context& c);
void drawTv(const Context& c);
void drawComputer(const Context& c);
void drawPhone(const Context& c);
void drawFan(const Context& c);
void drawPipe(const Context& c);
void drawCalendar(const Context& c);
void drawSpeaker(const Context& c);

void drawPlant(const Context& c);
void drawFlowerPot(const Context& c);
void drawVase(const Context& c);
void drawBasket(const Context& c);
void drawCrate(const Context& c);
void drawBarrel(const Context& c);
void drawToolbox(const Context& c);
void drawAltar(const Context& c);
void drawPillar(const Context& c);
void drawCage(const Context& c);
void drawTree(const Context& c);
void drawFence(const Context& c);
void drawCar(const Context& c);
void drawTent(const Context& c);
void drawStatue(const Context& c);
void drawAquarium(const Context& c);
void drawEasel(const Context& c);
void drawDisplayCase(const Context& c);
void drawCoffin(const Context& c);
void drawHouse(const Context& c);
void drawRack(const Context& c);
void drawScales(const Context& c);
void drawBareTree(const Context& c);
void drawLaptop(const Context& c);

void drawDoorway(const Context& c);
void drawGap(const Context& c);
void drawLadderTop(const Context& c);

// From here to drawPit only the rock and the shed take a colour from the context; the others use
// fixed ones.
void drawLog(const Context& c);
void drawLogPile(const Context& c);
void drawGrass(const Context& c);
void drawNest(const Context& c);
void drawBush(const Context& c);
void drawWell(const Context& c);
void drawRock(const Context& c);
void drawPond(const Context& c);
void drawStump(const Context& c);
void drawShed(const Context& c);
void drawFlowerBed(const Context& c);
void drawSoil(const Context& c);
void drawPit(const Context& c);
void drawPegRack(const Context& c);

}  // namespace platform::art
