#pragma once
// The save routine and the loader as the screens call them: the file work
// of the save game plus what the user sees around it.
namespace frb {

// Writes the game under Spielstandname + ".frb" in the game's folder. A
// failure is told through the message box ("Fehler beim Speichern!", or
// "Fehler beim Auto-Speichern!" for the autosave), its text followed by the
// reason (for a state the reader would refuse, the field), and waits for
// its "OK".
// Returns whether the game was saved.
bool SpielstandSpeichern();

// Reads the save game named by Spielstandname (with its extension). A file
// that cannot be read or is damaged is told through the message box and
// leaves the game as it was. After a good read the main menu closes, the
// season hub opens and, when the league is played, the league table above it.
bool SpielstandLaden();

}  // namespace frb
