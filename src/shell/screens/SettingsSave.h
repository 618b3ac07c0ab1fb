#pragma once
// Writing the settings file from a screen, with a word to the player when it fails.

namespace frb {

// Writes FRBgame.ini from the game state. When the file cannot be written
// (the old one stays whole) the player is told that the settings hold only
// until the game ends. True when the file was written.
bool saveSettingsOrTell();

// The leave of a settings page. The first failed write keeps the page open,
// so the player sees that the change was not kept and may try again; after
// that the page may be left all the same, the settings holding for this run,
// since a page without "<" would otherwise hold the player until the disk
// took the file again.
class SettingsPageLeave {
public:
    // Writes the file; true when the page may close now.
    bool mayLeave();

private:
    bool failureTold_ = false;
};

}  // namespace frb
