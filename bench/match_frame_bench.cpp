// One drawn frame of a chance scene as the match screen draws it: the next
// frame of the shot computed, the pitch cleared, ball, keeper and striker
// laid over it with their key colours, and the pitch widget repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cmath>
#include <memory>

#include "base/Random.h"
#include "match/ChanceScene.h"
#include "match/Match.h"
#include "match/screens/Pitch.h"

namespace {

void BM_ChanceSceneFrame(benchmark::State& state) {
    auto g = std::make_unique<frb::GameState>();
    for (int side = 1; side <= 2; ++side) {
        g->AktuellesSpiel[side].Offensive = 6;
        g->AktuellesSpiel[side].Defensive = 6;
    }
    g->Level = 2;
    g->Performance = 10;
    g->EigeneSeite = 2;  // side 1 shoots by the computer
    g->Bogenmass = 4.0 * std::atan(1.0) / 180.0;
    frb::MatchScreenVars vars;
    vars.Wartefaktor = 500;
    vars.StuermerTeam1 = 1;
    frb::rng().seed(3);

    frb::MatchPictures pictures;
    pictures.loadPitch();
    for (int i = 0; i < frb::MatchPictures::kFrameFiles; ++i) pictures.loadFrame(i, 31, 43);
    if (pictures.pitch().isNull()) {
        state.SkipWithError("no pitch picture: run from a build of the game's data folder");
        return;
    }
    frb::Pitch pitch(QRect(0, 0, pictures.pitch().width(), pictures.pitch().height()), nullptr);
    pitch.show();

    std::unique_ptr<frb::ChanceScene> scene;
    for (auto _ : state) {
        if (!scene || scene->shotOver()) {
            if (scene) scene->finish();
            scene = std::make_unique<frb::ChanceScene>(*g, vars, 1);
            scene->open();
            scene->computerShot();
        }
        const frb::ShotFrame fr = scene->nextFrame();
        pictures.drawFrame(pitch.canvas(), fr, 1);
        pitch.repaint();
    }
}
BENCHMARK(BM_ChanceSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(FRB_DATA_DIR));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
