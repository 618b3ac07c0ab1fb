#pragma once
// The team editor: every club's name, ratings, kits and crest and the names
// of its three strikers, taken over into the running game club by club,
// reloaded from the team file, and saved to it on leaving.
#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <memory>

#include "editor/TeamEditor.h"
#include "platform/Screen.h"

namespace frb {

class ClockTimer;

class Editor : public Screen {
    Q_OBJECT
public:
    explicit Editor(QWidget* parent);
    ~Editor() override;

    const EditorSession& session() const { return session_; }
    QLineEdit* nameBox() const { return text1_; }
    QLineEdit* crestBox() const { return text2_; }
    QLineEdit* strikerBox(int i) const { return text3_[i]; }
    QListWidget* clubList() const { return list1_; }
    QListWidget* crestList() const { return file1_; }
    QListWidget* homeKitList() const { return list2_; }
    QListWidget* awayKitList() const { return list3_; }
    // Box 1..8 of the attack (true) or defence row, and its tick.
    QLabel* ratingBox(bool attack, int i) const { return (attack ? image1_ : image4_)[i]; }
    QLabel* ratingTick(bool attack, int i) const { return (attack ? picTic1_ : picTic2_)[i]; }
    QLabel* notice() const { return picture1_; }
    QLabel* noticeText() const { return label2_; }

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws the session's values into the controls.
    void redraw();
    void fillClubList();
    void showNotice(const QString& text, bool timed);
    void hideLists();
    void toggle(QListWidget* list);
    void chooseKit(bool home, int row);
    void leave();

    EditorSession session_;

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    std::array<QLineEdit*, 3> text3_{};
    QListWidget* list1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QListWidget* list3_ = nullptr;
    QLabel* imgWappen_ = nullptr;
    QLabel* lblMOff_ = nullptr;
    QLabel* lblMDef_ = nullptr;
    std::array<QLabel*, 9> image1_{};  // 1..8
    std::array<QLabel*, 9> image4_{};
    std::array<QLabel*, 9> picTic1_{};
    std::array<QLabel*, 9> picTic2_{};
    QLabel* picture3_ = nullptr;  // home kit
    QLabel* picture2_ = nullptr;  // away kit
    QLabel* picture1_ = nullptr;  // the notice box
    QLabel* label2_ = nullptr;
    std::unique_ptr<ClockTimer> noticeTimer_;
};

}  // namespace frb
