#pragma once
// "Internetupdate": reads the download page, compares its build number with
// the program's own and offers the page in the browser when it is newer.
// Every step is written to the log, which is never cleared.
#include <string>

#include "platform/Screen.h"

namespace frb {

class Internetupdate : public Screen {
    Q_OBJECT
public:
    explicit Internetupdate(QWidget* parent);

    // The download page, read by the check and opened in the browser. The
    // build's update host unless set (tests point it at a local server).
    static std::string address();
    static void setAddress(const std::string& url);
    // The whole check waits at most this long for the page.
    static int timeoutMs();
    static void setTimeoutMs(int ms);

    QListWidget* log() const { return list1_; }
    bool checking() const { return checking_; }

    // One complete check; none starts while one is running.
    void Update();

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    void append(const std::string& line);
    void enableWeiter();
    void toMainMenu();

    QListWidget* list1_;
    QLabel* label1_;
    bool checking_ = false;
};

}  // namespace frb
