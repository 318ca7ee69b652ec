/*
 * Hands the command line and the game's launch function to the desktop runner.
 */
#include "game/game.h"
#include "platform/desktop/desktop_app.h"

int main(int argc, char** argv) { return platform::runDesktopApp(argc, argv, game::launch); }
