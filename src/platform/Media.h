#pragma once
// The four sound players of the game. Each plays one file, once or over and
// over, at a volume in hundredths of a decibel. A real backend sits on Qt
// Multimedia; the silent one (tests, headless runs) checks the same things
// and plays nothing. On a desktop without any sound output nothing can be
// heard, so there every play reports failure and the game turns its sound off.
#include <array>
#include <memory>
#include <string>

namespace frb {

class Media {
public:
    enum Player { MediaPlayer1 = 0, MediaPlayer2 = 1, MediaPlayer3 = 2, MediaPlayer10 = 3 };
    static constexpr int kPlayers = 4;
    // Every player starts at -6 dB.
    static constexpr int kStartVolume = -600;
    static constexpr int kMinVolume = -10000;

    static Media& players();
    // Chooses the backend for players created from now on; the default is
    // silent under the offscreen platform, and without sound when no audio
    // output exists. The backend and each Qt player are made only when a
    // file is first set or played, so the audio stack starts no sooner.
    static void forceSilent(bool silent);
    // Players created from now on act as on a machine without sound output
    // (tests); false goes back to looking for one.
    static void forceNoOutput(bool none);
    // Drops the players (the next players() call makes them anew).
    static void reset();

    // Every call reports failure (false) instead of throwing or blocking.
    bool setFile(int player, const std::string& path);
    bool setVolume(int player, int hundredthsDb);
    bool setLoop(int player, bool loop);
    bool play(int player);
    void stop(int player);
    void stopAll();  // in the order the main window's close uses

    bool isSilent() const;
    // No sound output: every play fails.
    bool hasNoOutput() const;
    // Whether the audio stack has been started: the backend chosen, which
    // comes before any player is made. Setting volumes and loops and
    // stopping do not start it.
    bool audioStarted() const;
    bool isPlaying(int player) const;
    int volume(int player) const;
    std::string file(int player) const;

    // Linear gain for a volume in hundredths of a dB (0 = full, -9000 = nearly mute).
    static double gain(int hundredthsDb);

    ~Media();

private:
    Media();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace frb
