#pragma once
// The holder of the four sound players, loaded once at start-up.
namespace frb {

struct Form2 {
    // Sets up the players at their starting volume; the crowd and the music loop.
    static void load();
    static bool loaded();
};

}  // namespace frb
