#include "shell/screens/Form2.h"

#include "platform/Media.h"

namespace frb {

namespace {
bool gLoaded = false;
}

void Form2::load() {
    if (gLoaded) return;
    gLoaded = true;
    Media& m = Media::players();
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3, Media::MediaPlayer10})
        m.setVolume(p, Media::kStartVolume);
    m.setLoop(Media::MediaPlayer2, true);
    m.setLoop(Media::MediaPlayer10, true);
}

bool Form2::loaded() { return gLoaded; }

}  // namespace frb
