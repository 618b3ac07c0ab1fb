#pragma once
// The help screen: the topics on the left, the chosen topic's text on the
// right, read from hilfe/<topic>.rtf in the data folder.
#include <QListWidget>
#include <QTextBrowser>

#include <array>

#include "platform/Screen.h"

namespace frb {

class Hilfe : public Screen {
    Q_OBJECT
public:
    // In list order; each is also its file's name.
    static constexpr std::array<const char*, 11> kThemen = {
        "Allgemeine Infos", "Startbildschirm", "Internetupdate", "Hauptmenü",     "Testspiel",  "Spieldarstellung",
        "Neue Saison",      "Editor",          "Einstellungen",  "Stürmer-Karriere", "Team-Info"};

    explicit Hilfe(QWidget* parent);
    QListWidget* list1() const { return list1_; }
    QTextBrowser* rtb1() const { return rtb1_; }

protected:
    void Load() override;
    void endButtonReleased(int index) override;

private:
    void zeigeThema(const QString& thema);
    QListWidget* list1_;
    QTextBrowser* rtb1_;
    QString shown_;  // the topic whose page the view holds
};

}  // namespace frb
