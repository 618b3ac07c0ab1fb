#pragma once
// The message box: asks the question the globals MessageTitel, MessageText,
// MessageOkKnopf and MessageNeinKnopf describe and writes MessageAntwort.
#include <deque>
#include <string>

#include "platform/Screen.h"

namespace frb {

class Message : public Screen {
    Q_OBJECT
public:
    explicit Message(QWidget* parent);

    // Answers the next questions at once, without showing the box (tests).
    static void setNextAnswer(const std::string& answer);
    static void clearNextAnswers();
    static bool takeNextAnswer(std::string& answer);

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    void answer(const char* a);
    void fitText();
    QLabel* labMainTitel_;
};

// Asks through the message box and waits for the answer ("OK", "NEIN" or
// "Abbruch"), which it clears again. A question asked while another one is
// open is answered "Abbruch" at once and the open one stays on screen.
std::string frage(const std::string& titel, const std::string& text, bool okKnopf, bool neinKnopf);

}  // namespace frb
