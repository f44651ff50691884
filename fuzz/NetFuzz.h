// What the server-layer fuzz targets share: the preference store, the database and the HTTP
// layer in a temporary folder, with no server, and the game thread's posted work run by hand.
#pragma once

class GameDao;
class DbWorker;

namespace fuzz {

// Once per process: the store on a fixed clock, "game.db" with its worker's start-up done,
// the HTTP layer bound to both with no server address.
void startNetLayer();
GameDao& dao();
DbWorker& worker();
// Requests sent meanwhile answer "no answer"; their handlers run, a few rounds.
void runPosted();

}  // namespace fuzz
