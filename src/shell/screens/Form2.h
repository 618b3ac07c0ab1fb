#pragma once
// The holder of the four sound players, loaded once at start-up.
namespace frb {

struct Form2 {
    // Sets up the players at their starting volume; the crowd and the music loop.
    static void load();
    static bool loaded();
    // Forgets the load, so the next one sets the players up again (tests).
    static void unload();
    // The background music from its start at the given volume; on a failure
    // the player is stopped again and false comes back.
    static bool startMusic(int volume);
};

}  // namespace frb
