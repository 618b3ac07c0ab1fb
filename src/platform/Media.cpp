/*
 * Keeps one process-wide set of four player slots behind players(); each slot records its file,
 * volume, loop and playing state whether or not a Qt player exists yet. choose() picks the backend
 * lazily, on the first file set, play or backend query. Each slot's QMediaPlayer and QAudioOutput
 * are made on that slot's first such use, with the settings stored so far. Test overrides sit in
 * globals copied into each new Media, so they take effect only after reset().
 */
#include "platform/Media.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <cmath>
#include <optional>

namespace frb {

namespace {
std::optional<bool> gForceSilent;
bool gForceNoOutput = false;
// Function-local so reset() can destroy the players and the next players() call make new ones.
std::unique_ptr<Media>& instance() {
    static std::unique_ptr<Media> m;
    return m;
}
// Player numbers 0 to 3. Every public call checks this first and fails, or returns an empty value,
// outside it.
bool valid(int p) { return p >= 0 && p < Media::kPlayers; }
}  // namespace

struct Media::Impl {
    struct Slot {
        std::string file;
        int volume = kStartVolume;
        bool loop = false;
        bool playing = false;
        std::unique_ptr<QMediaPlayer> player;
        std::unique_ptr<QAudioOutput> out;
    };
    std::array<Slot, kPlayers> chans;
    // What the tests asked for when these players were made.
    std::optional<bool> forceSilent;
    bool forceNoOutput = false;
    bool chosen = false;
    bool silent = true;
    bool noOutput = false;

    // Looking for sound outputs and making the players starts the audio
    // stack (the sound server's client, the media back-end). Nothing plays
    // before the player acts unless the music is on, so this waits until a
    // player is first needed and the start screen comes up without it.
    void choose() {
        if (chosen) return;
        chosen = true;
        // A forced missing output wins over a forced silent flag. Otherwise the platform decides:
        // offscreen or minimal is silent, and a real platform with an empty output list is marked
        // noOutput.
        if (forceNoOutput) {
            noOutput = true;
        } else if (forceSilent) {
            silent = *forceSilent;
        } else {
            const QString platform = QGuiApplication::platformName();
            silent = platform == "offscreen" || platform == "minimal";
            noOutput = !silent && QMediaDevices::audioOutputs().isEmpty();
        }
        // A missing output also counts as silent, so player() never makes Qt players there.
        if (noOutput) silent = true;
    }

    // The Qt player of a slot, made with the slot's volume and loop when
    // first asked for; none on a silent backend.
    QMediaPlayer* player(Slot& s) {
        choose();
        if (silent) return nullptr;
        if (!s.player) {
            s.out = std::make_unique<QAudioOutput>();
            // Settings made before the player existed are applied here: the start volume -600
            // gives 10^(-0.3), about 0.50.
            s.out->setVolume(static_cast<float>(gain(s.volume)));
            s.player = std::make_unique<QMediaPlayer>();
            s.player->setAudioOutput(s.out.get());
            s.player->setLoops(s.loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        }
        return s.player.get();
    }
};

Media& Media::players() {
    if (!instance()) instance().reset(new Media());
    return *instance();
}

void Media::forceSilent(bool silent) { gForceSilent = silent; }

void Media::forceNoOutput(bool none) { gForceNoOutput = none; }

void Media::reset() { instance().reset(); }

Media::Media() : impl_(std::make_unique<Impl>()) {
    impl_->forceSilent = gForceSilent;
    impl_->forceNoOutput = gForceNoOutput;
}

Media::~Media() = default;

bool Media::isSilent() const {
    impl_->choose();
    return impl_->silent;
}

bool Media::hasNoOutput() const {
    impl_->choose();
    return impl_->noOutput;
}

bool Media::audioStarted() const { return impl_->chosen; }

double Media::gain(int hundredthsDb) {
    if (hundredthsDb >= 0) return 1.0;
    // Amplitude ratio with hundredths of a dB over 2000 as the exponent: -2000 gives 0.1 and
    // -10000 gives 1e-5. Any value at or above zero is full volume.
    return std::pow(10.0, hundredthsDb / 2000.0);
}

bool Media::setFile(int p, const std::string& path) {
    if (!valid(p)) return false;
    auto& s = impl_->chans[p];
    // The old file is stopped and forgotten before the new one is checked, so a failed call leaves
    // the slot with no file and a later play() fails.
    stop(p);
    s.file.clear();
    const QString qpath = QString::fromStdString(path);
    if (!QFileInfo(qpath).isFile()) return false;
    s.file = path;
    if (QMediaPlayer* player = impl_->player(s)) {
        player->setSource(QUrl::fromLocalFile(QFileInfo(qpath).absoluteFilePath()));
        if (player->error() != QMediaPlayer::NoError) return false;
    }
    return true;
}

bool Media::setVolume(int p, int hundredthsDb) {
    // The accepted range is kMinVolume to 0, and anything outside it changes nothing. The value is
    // kept in the slot, so a player made later still picks it up.
    if (!valid(p) || hundredthsDb > 0 || hundredthsDb < kMinVolume) return false;
    auto& s = impl_->chans[p];
    s.volume = hundredthsDb;
    if (s.out) s.out->setVolume(static_cast<float>(gain(hundredthsDb)));
    return true;
}

bool Media::setLoop(int p, bool loop) {
    if (!valid(p)) return false;
    auto& s = impl_->chans[p];
    s.loop = loop;
    if (s.player) s.player->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    return true;
}

bool Media::play(int p) {
    if (!valid(p)) return false;
    auto& s = impl_->chans[p];
    if (s.file.empty()) return false;
    QMediaPlayer* player = impl_->player(s);
    // Checked after player() so the backend has been chosen. On the silent backend the player is
    // null, and play only marks the slot as playing.
    if (impl_->noOutput) return false;
    if (player) {
        // No multimedia backend, or the file could not be opened.
        if (!player->isAvailable() || player->error() != QMediaPlayer::NoError) return false;
        player->play();
    }
    s.playing = true;
    return true;
}

void Media::stop(int p) {
    if (!valid(p)) return;
    auto& s = impl_->chans[p];
    if (s.player) s.player->stop();
    s.playing = false;
}

void Media::stopAll() {
    for (int p : {MediaPlayer1, MediaPlayer10, MediaPlayer2, MediaPlayer3}) stop(p);
}

bool Media::isPlaying(int p) const {
    if (!valid(p)) return false;
    const auto& s = impl_->chans[p];
    // A non-looping file that ran to its end leaves playing set, since nothing here clears it. The
    // Qt player's stopped state at end of media is read instead.
    if (s.player && s.playing && !s.loop &&
        s.player->playbackState() == QMediaPlayer::StoppedState &&
        s.player->mediaStatus() == QMediaPlayer::EndOfMedia)
        return false;
    return s.playing;
}

int Media::volume(int p) const { return valid(p) ? impl_->chans[p].volume : 0; }

std::string Media::file(int p) const { return valid(p) ? impl_->chans[p].file : std::string(); }

}  // namespace frb
