// The team editor driven by clicks in the middle of a league season: edits
// taken over into the running game and saved to the team file, reloads that
// refuse a bad file whole, and the leaving question's three answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "base/TextFile.h"
#include "editor/screens/Editor.h"
#include "league/Ergebnisse.h"
#include "league/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "platform/Clock.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "state/TeamFile.h"

namespace frb {
namespace {

using test::click;
using test::clickItem;
using test::grab;
using test::settle;
using test::WhenOnTop;

constexpr int kOwnClub = 5;

// The delivered clubs in an 18-club first league, one matchday played.
void prepareSeason(GameState& g) {
    ASSERT_EQ(Variablen(g, "teams.txt"), std::nullopt);
    for (int c = 1; c <= kClubCount; ++c) {
        g.Teams[c].Liga = static_cast<Int16>(c <= 18 ? 1 : (c <= 36 ? 2 : 0));
        g.Teams[c].Platz = 1;
    }
    for (int j = 1; j <= kStrikerCount; ++j) g.Spielerliste[j].Trefferquote = 0.3;
    g.Saisonname = "Editorsaison";
    g.LigaAktiv = kTrue;
    g.AnzahlTeams = 18;
    g.AnzahlRunden = 2;
    g.AnzahlSpieltage = 34;
    g.AnzahlLigen = 1;
    for (int k = 1; k <= 18; ++k) g.Ligateams[k] = static_cast<Int16>(k);
    g.EigenesTeam = kOwnClub;
    g.EigeneSchluesselzahl = kOwnClub;
    g.EigeneLiga = 1;
    g.SaisonkalenderLaenge = 34;
    for (int d = 1; d <= 34; ++d) g.Saisonkalender[d] = 1;
    g.Simulation = 1;
    ASSERT_EQ(SpielplanSpielen(g, "."), "");
    g.LigaSpieltagAktiv = kTrue;
    g.ToreTeam1 = 2;
    g.ToreTeam2 = 1;
    ASSERT_EQ(league::ergebnisseAktivieren(g), "");
    league::ergebnisseWeiter(g);
}

// Types as the keyboard would, through the box's validator.
void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

class EditorScreen : public test::SeasonFlow {
protected:
    EditorScreen() : SeasonFlow(3, false) {}
    void fillFolder(const QDir& data) override {
        QFile::link(data.filePath("_gif"), inFolder("_gif"));
        for (const char* f : {"teams.txt", "teamsorg.txt"}) ASSERT_TRUE(QFile::copy(data.filePath(f), inFolder(f)));
    }
    void setUpGame(GameState& g) override { prepareSeason(g); }
    void TearDown() override {
        testhooks::setWriteFailAfter(-1);
        SeasonFlow::TearDown();
    }
    // The hub's "Editor" button.
    Editor* openFromHub(Saisonmenu* hub) {
        ImageButton* b = hub->button(3);
        if (!b || !b->caption() || b->caption()->text() != "Editor") return nullptr;
        click(b);
        return top<Editor>();
    }
    static std::vector<std::string> tables() { return teamFileLines(game()); }
    static int ticks(Editor* ed, bool attack) {
        int n = 0;
        for (int i = 1; i <= 8; ++i) n += ed->ratingTick(attack, i)->isVisibleTo(ed) ? 1 : 0;
        return n;
    }
};

TEST_F(EditorScreen, EditsReachTheGameAndTheTeamFileAndABadReloadChangesNothing) {
    GameState& g = game();
    const int punkte = g.Teams[kOwnClub].Punkte;
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    Editor* ed = openFromHub(hub);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->title()->text(), "Team-Editor");
    EXPECT_EQ(ed->nameBox()->text(), QString::fromStdString(g.Teams[1].Name));
    grab(ed, "Editor");

    // Club 5 from the list; the list closes.
    click(ed->endButton(1));
    ASSERT_TRUE(ed->clubList()->isVisibleTo(ed));
    clickItem(ed->clubList(), QString::fromStdString(g.Teams[kOwnClub].Name));
    EXPECT_FALSE(ed->clubList()->isVisibleTo(ed));
    EXPECT_EQ(ed->session().EditorTeam, kOwnClub);
    EXPECT_EQ(ed->nameBox()->text(), QString::fromStdString(g.Teams[kOwnClub].Name));
    EXPECT_EQ(ed->strikerBox(2)->text(), QString::fromStdString(g.Spielerliste[15].Name));

    // A new name; a line break or a letter the team file cannot hold is refused.
    type(ed->nameBox(), QString::fromUtf8("Blau-Weiß Ödenfeld"));
    ed->nameBox()->insert(QStringLiteral("\nZweite Zeile"));
    ed->nameBox()->insert(QString::fromUtf8("Łódź"));
    EXPECT_EQ(ed->nameBox()->text(), QString::fromUtf8("Blau-Weiß Ödenfeld"));

    click(ed->ratingBox(true, 7));
    EXPECT_EQ(ed->findChild<QLabel*>("lblMOff")->text(), "7");
    EXPECT_EQ(ticks(ed, true), 7);
    // A click on a tick acts as one on its box.
    click(ed->ratingTick(true, 2));
    EXPECT_EQ(ticks(ed, true), 2);
    click(ed->ratingBox(true, 7));

    click(ed->endButton(3));
    clickItem(ed->homeKitList(), QString::fromUtf8("rot - blau"));
    EXPECT_FALSE(ed->homeKitList()->isVisibleTo(ed));
    EXPECT_EQ(ed->session().heimtrikot, 35);
    const QPixmap kit = ed->findChild<QLabel*>("Picture3")->pixmap();
    EXPECT_EQ(kit.toImage(), QPixmap("_gif/stand35_0001.gif").toImage());
    EXPECT_NE(g.Teams[kOwnClub].Heimtrikot, 35) << "nothing is taken over before \"übernehmen\"";

    click(ed->button(0));
    EXPECT_TRUE(ed->notice()->isVisibleTo(ed));
    EXPECT_EQ(ed->noticeText()->text(), QString::fromUtf8("Änderungen übernommen"));
    EXPECT_EQ(ed->clubList()->item(kOwnClub - 1)->text(), QString::fromUtf8("Blau-Weiß Ödenfeld"));
    EXPECT_EQ(g.Teams[kOwnClub].Name, "Blau-Weiß Ödenfeld");
    EXPECT_EQ(g.Teams[kOwnClub].Offensive, 7);
    EXPECT_EQ(g.Teams[kOwnClub].Heimtrikot, 35);
    EXPECT_EQ(g.Teams[kOwnClub].Punkte, punkte);
    grab(ed, "Editor_uebernommen");
    // The notice goes after a second, once.
    Clock::sleepMs(999);
    EXPECT_TRUE(ed->notice()->isVisibleTo(ed));
    Clock::sleepMs(2);
    EXPECT_FALSE(ed->notice()->isVisibleTo(ed));

    // "<" and "OK": the team file is written and the editor closes.
    bool bitteWarten = false;
    WhenOnTop<Message> ok([&](Message* m) {
        bitteWarten = ed->notice()->isVisibleTo(ed) && ed->noticeText()->text() == "Bitte warten";
        EXPECT_EQ(m->title()->text(), "Daten speichern?");
        click(m->button(0));
    });
    click(ed->endButton(6));
    EXPECT_EQ(ok.times(), 1);
    EXPECT_TRUE(bitteWarten);
    EXPECT_EQ(top<Saisonmenu>(), hub);
    auto saved = std::make_unique<GameState>();
    ASSERT_EQ(Variablen(*saved, "teams.txt"), std::nullopt);
    EXPECT_EQ(saved->Teams[kOwnClub].Name, "Blau-Weiß Ödenfeld");
    EXPECT_EQ(saved->Teams[kOwnClub].Heimtrikot, 35);
    EXPECT_EQ(hub->findChild<QLabel*>("Label2_0")->text(), QString::fromUtf8("Blau-Weiß Ödenfeld"));
    click(hub->bigButton(0));
    auto* tabelle = top<Tabelle>();
    ASSERT_NE(tabelle, nullptr);
    int rows = 0;
    for (int z = 1; z <= 18; ++z) rows += tabelle->zelle(z, 2)->text() == QString::fromUtf8("Blau-Weiß Ödenfeld");
    EXPECT_EQ(rows, 1);
    click(tabelle->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);

    // In the editor again, without "teamsorg.txt": "Originaldaten" says so and changes nothing.
    ed = openFromHub(hub);
    ASSERT_NE(ed, nullptr);
    ASSERT_TRUE(QFile::remove("teamsorg.txt"));
    type(ed->nameBox(), QStringLiteral("nicht übernommen"));
    const auto before = tables();
    click(ed->button(2));
    EXPECT_EQ(ed->noticeText()->text(), "Fehler beim Laden!");
    EXPECT_TRUE(ed->notice()->isVisibleTo(ed));
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(ed->nameBox()->text(), QStringLiteral("nicht übernommen"));
    EXPECT_EQ(ed->clubList()->item(kOwnClub - 1)->text(), QString::fromUtf8("Blau-Weiß Ödenfeld"));
    grab(ed, "Editor_Ladefehler");

    // "<", the question closed with its "X": the editor stays, the notice goes.
    WhenOnTop<Message> cancel([&](Message* m) { click(m->endButton(3)); });
    click(ed->endButton(6));
    EXPECT_EQ(cancel.times(), 1);
    EXPECT_EQ(top<Editor>(), ed);
    EXPECT_FALSE(ed->notice()->isVisibleTo(ed));
    EXPECT_EQ(tables(), before);
}

TEST_F(EditorScreen, AFailedSaveIsToldAndTheEditorStaysOpenWithTheOldFile) {
    auto* hub = stack().show<Saisonmenu>();
    Editor* ed = openFromHub(hub);
    ASSERT_NE(ed, nullptr);
    type(ed->nameBox(), QStringLiteral("Neuer Erster"));
    click(ed->button(0));
    const auto oldFile = readTextLines("teams.txt");
    ASSERT_TRUE(oldFile);

    testhooks::setWriteFailAfter(2000);
    std::vector<std::string> asked;
    bool bitteWartenHidden = false;
    WhenOnTop<Message>* watch = nullptr;
    WhenOnTop<Message> answer([&](Message* m) {
        const std::string title = m->title()->text().toStdString();
        // The button's release lets events run before it acts, so a box may
        // come here again while its own click is on the way.
        if (!asked.empty() && asked.back() == title) {
            watch->rearm();
            return;
        }
        asked.push_back(title);
        // The failure comes as a second question from the same click.
        if (asked.size() == 1) watch->rearm();
        if (asked.size() == 2) bitteWartenHidden = !ed->notice()->isVisibleTo(ed);
        click(m->button(0));
    });
    watch = &answer;
    click(ed->endButton(6));
    settle();
    EXPECT_EQ(asked, (std::vector<std::string>{"Daten speichern?", "Fehler beim Speichern!"}));
    EXPECT_TRUE(bitteWartenHidden);
    EXPECT_EQ(top<Editor>(), ed);
    EXPECT_FALSE(ed->notice()->isVisibleTo(ed));
    EXPECT_EQ(readTextLines("teams.txt"), oldFile);

    // Once the disk takes the file again, "OK" saves and leaves.
    testhooks::setWriteFailAfter(-1);
    answer.rearm();
    click(ed->endButton(6));
    EXPECT_EQ(top<Saisonmenu>(), hub);
    auto saved = std::make_unique<GameState>();
    ASSERT_EQ(Variablen(*saved, "teams.txt"), std::nullopt);
    EXPECT_EQ(saved->Teams[1].Name, "Neuer Erster");
}

TEST_F(EditorScreen, ListsOpenSideBySideAndABackgroundClickClosesThemAll) {
    Editor* ed = stack().show<Editor>();
    ASSERT_NE(ed, nullptr);
    QListWidget* lists[] = {ed->clubList(), ed->crestList(), ed->homeKitList(), ed->awayKitList()};
    for (int i = 1; i <= 4; ++i) {
        // The "v" caption passes its click to the button.
        ImageButton* v = ed->endButton(i);
        ASSERT_NE(v->caption(), nullptr);
        click(v->caption());
    }
    for (QListWidget* l : lists) EXPECT_TRUE(l->isVisibleTo(ed)) << l->objectName().toStdString();
    EXPECT_EQ(ed->homeKitList()->count(), 36);
    EXPECT_EQ(ed->crestList()->count(), 74);
    grab(ed, "Editor_Listen");
    click(ed->endButton(3));
    EXPECT_FALSE(ed->homeKitList()->isVisibleTo(ed));
    EXPECT_TRUE(ed->awayKitList()->isVisibleTo(ed));

    // A crest from the list: its picture, and its name in the box.
    clickItem(ed->crestList(), "w17.gif");
    EXPECT_FALSE(ed->crestList()->isVisibleTo(ed));
    EXPECT_EQ(ed->crestBox()->text(), "w17.gif");
    EXPECT_EQ(ed->findChild<QLabel*>("imgWappen")->pixmap().toImage(), QPixmap("wappen/w17.gif").toImage());
    // A typed crest is kept as typed but never loaded from outside the folder.
    type(ed->crestBox(), QStringLiteral("../images/newbg4.bmp"));
    click(ed->button(0));
    EXPECT_EQ(game().Teams[1].Wappen, "../images/newbg4.bmp");
    click(ed->button(1));
    EXPECT_EQ(ed->noticeText()->text(), QString::fromUtf8("Daten zurückgesetzt"));
    EXPECT_TRUE(ed->findChild<QLabel*>("imgWappen")->pixmap().isNull());

    test::sendMouse(ed, QEvent::MouseButtonPress, QPoint(680, 250));
    test::sendMouse(ed, QEvent::MouseButtonRelease, QPoint(680, 250));
    for (QListWidget* l : lists) EXPECT_FALSE(l->isVisibleTo(ed)) << l->objectName().toStdString();
}

TEST_F(EditorScreen, AllesZurueckBringsBackWhatWasLastSaved) {
    GameState& g = game();
    const std::string saved = g.Teams[1].Name;
    Editor* ed = stack().show<Editor>();
    ASSERT_NE(ed, nullptr);
    type(ed->nameBox(), QStringLiteral("Nur im Spiel"));
    click(ed->ratingBox(false, 3));
    click(ed->button(0));
    EXPECT_EQ(g.Teams[1].Name, "Nur im Spiel");
    EXPECT_EQ(g.Teams[1].Defensive, 3);

    click(ed->button(3));
    EXPECT_EQ(ed->noticeText()->text(), QString::fromUtf8("Alle Daten zurückgesetzt"));
    EXPECT_EQ(g.Teams[1].Name, saved);
    EXPECT_EQ(ed->nameBox()->text(), QString::fromStdString(saved));
    EXPECT_EQ(ed->clubList()->item(0)->text(), QString::fromStdString(saved));
    EXPECT_EQ(ticks(ed, false), static_cast<int>(g.Teams[1].Defensive));
    // The season goes on: motivation and slots are the reader's start-up values, untouched.
    EXPECT_EQ(g.Spielerliste[2].Stuermernummer, 2);
}

}  // namespace
}  // namespace frb
