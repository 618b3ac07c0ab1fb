/*
 * Sets up the sound players once per load, with starting volumes and looping crowd and music, and
 * starts the background music on player 10.
 */
#include "shell/screens/Form2.h"

#include <QDir>

#include "platform/Media.h"

namespace frb {

namespace {
bool gLoaded = false;
}

void Form2::load() {
    // Repeated loads do nothing until unload clears the flag.
    if (gLoaded) return;
    gLoaded = true;
    Media& m = Media::players();
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3, Media::MediaPlayer10})
        m.setVolume(p, Media::kStartVolume);
    m.setLoop(Media::MediaPlayer2, true);
    m.setLoop(Media::MediaPlayer10, true);
}

bool Form2::loaded() { return gLoaded; }

void Form2::unload() { gLoaded = false; }

bool Form2::startMusic(int volume) {
    Media& m = Media::players();
    const std::string file = QDir::current().filePath("sounds/background.mp3").toStdString();
    // The && chain skips later steps after a failure, and the stop below leaves no half-started
    // music behind.
    const bool ok = m.setFile(Media::MediaPlayer10, file) && m.setVolume(Media::MediaPlayer10, volume) &&
                    m.play(Media::MediaPlayer10);
    if (!ok) m.stop(Media::MediaPlayer10);
    return ok;
}

}  // namespace frb
