// Loading a game to play it on: the save reader's result plus what the
// rules owe a loaded game, and nothing at all from a save that is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TwoLeagues.h"
#include "season/LoadGame.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

TEST(SpielstandLaden, ASoundSaveIsCompletedAndARefusedOneChangesNothing) {
    // Saved at the last matchday after the season-end flags ran.
    auto saved = testing::makeTwoLeagues(4, 1);
    saved->CPokalAktiv = saved->EPokalAktiv = kFalse;
    for (int k = 1; k <= kClubCount; ++k) saved->Teams[k].Heimtrikot = saved->Teams[k].Auswaertstrikot = 11;
    saved->LigaSpieltag = saved->AnzahlSpieltage;
    // The calendar's three matchdays all played.
    saved->SaisonkalenderLaenge = saved->SaisonkalenderPosition = 3;
    for (int d = 1; d <= 3; ++d) saved->Saisonkalender[d] = 1;
    saved->LigaPaarungen[1][1] = 1, saved->LigaPaarungen[1][2] = 2;
    saved->LigaPaarungen[2][1] = 3, saved->LigaPaarungen[2][2] = 4;
    saved->Teams[2].Meister = kTrue;
    test::TempFolder folder;
    std::string err;
    ASSERT_TRUE(SpielstandSchreiben(*saved, folder.file("gut.frb"), &err)) << err;
    std::vector<std::string> truncated = saveGameLines(*saved);
    truncated.resize(truncated.size() / 2);
    {
        std::ofstream f(folder.file("halb.frb"), std::ios::binary);
        for (const std::string& line : truncated) f << line << "\r\n";
    }

    struct Case {
        const char* file;
        bool loads;
        const char* says;  // part of the refusal
    };
    for (const Case& c : {Case{"gut.frb", true, ""}, Case{"halb.frb", false, "unvollständig"},
                          Case{"fehlt.frb", false, "kann nicht geöffnet werden"}}) {
        SCOPED_TRACE(c.file);
        // A game of this run, changed since its last save, whose flags have not run.
        auto g = testing::makeTwoLeagues(6, 3);
        for (int k = 1; k <= kClubCount; ++k) g->Teams[k].Heimtrikot = g->Teams[k].Auswaertstrikot = 22;
        g->LigaSpieltag = g->AnzahlSpieltage;
        g->Teams[3].Meister = kTrue;
        g->SpieldatenGeaendert = kTrue;
        const std::vector<std::string> before = saveGameLines(*g);
        err.clear();
        EXPECT_EQ(SpielstandLaden(*g, folder.file(c.file), &err), c.loads) << err;
        if (c.loads) {
            EXPECT_EQ(saveGameLines(*g), saveGameLines(*saved));
            EXPECT_EQ(g->AufAbstiegBerechnet, kTrue) << "the loaded flags have run";
            EXPECT_EQ(g->SpieldatenGeaendert, kFalse);
        } else {
            EXPECT_NE(err.find(c.file), std::string::npos) << err;
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
            EXPECT_EQ(saveGameLines(*g), before);
            EXPECT_EQ(g->AufAbstiegBerechnet, kFalse);
            EXPECT_EQ(g->SpieldatenGeaendert, kTrue);
        }
    }
}

}  // namespace
}  // namespace frb
