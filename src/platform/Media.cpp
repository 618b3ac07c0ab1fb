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
std::unique_ptr<Media>& instance() {
    static std::unique_ptr<Media> m;
    return m;
}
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
};

Media& Media::players() {
    if (!instance()) instance().reset(new Media());
    return *instance();
}

void Media::forceSilent(bool silent) { gForceSilent = silent; }

void Media::forceNoOutput(bool none) { gForceNoOutput = none; }

void Media::reset() { instance().reset(); }

Media::Media() : impl_(std::make_unique<Impl>()) {
    if (gForceNoOutput) {
        noOutput_ = true;
    } else if (gForceSilent) {
        silent_ = *gForceSilent;
    } else {
        const QString platform = QGuiApplication::platformName();
        silent_ = platform == "offscreen" || platform == "minimal";
        noOutput_ = !silent_ && QMediaDevices::audioOutputs().isEmpty();
    }
    if (noOutput_) silent_ = true;
    if (silent_) return;
    for (auto& s : impl_->chans) {
        s.out = std::make_unique<QAudioOutput>();
        s.out->setVolume(static_cast<float>(gain(s.volume)));
        s.player = std::make_unique<QMediaPlayer>();
        s.player->setAudioOutput(s.out.get());
    }
}

Media::~Media() = default;

double Media::gain(int hundredthsDb) {
    if (hundredthsDb >= 0) return 1.0;
    return std::pow(10.0, hundredthsDb / 2000.0);
}

bool Media::setFile(int p, const std::string& path) {
    if (!valid(p)) return false;
    auto& s = impl_->chans[p];
    stop(p);
    s.file.clear();
    const QString qpath = QString::fromStdString(path);
    if (!QFileInfo(qpath).isFile()) return false;
    s.file = path;
    if (s.player) {
        s.player->setSource(QUrl::fromLocalFile(QFileInfo(qpath).absoluteFilePath()));
        if (s.player->error() != QMediaPlayer::NoError) return false;
    }
    return true;
}

bool Media::setVolume(int p, int hundredthsDb) {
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
    if (s.file.empty() || noOutput_) return false;
    if (s.player) {
        // No multimedia backend, or the file could not be opened.
        if (!s.player->isAvailable() || s.player->error() != QMediaPlayer::NoError) return false;
        s.player->play();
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
    if (s.player && s.playing && !s.loop &&
        s.player->playbackState() == QMediaPlayer::StoppedState &&
        s.player->mediaStatus() == QMediaPlayer::EndOfMedia)
        return false;
    return s.playing;
}

int Media::volume(int p) const { return valid(p) ? impl_->chans[p].volume : 0; }

std::string Media::file(int p) const { return valid(p) ? impl_->chans[p].file : std::string(); }

}  // namespace frb
