#pragma once
// The base of every screen: a borderless child of the main window showing
// the background picture, the translucent panel drawn on each activation,
// a title and image buttons. Positions are given in twips, as the layouts
// of the screens are written, and mapped to pixels with tw().
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Greys.h"
#include "platform/ImageButton.h"

namespace frb {

class TailLabel;

// Twips to pixels at 15 twips a pixel, halves to the even pixel.
int tw(int twips);
QRect twRect(int left, int top, int width, int height);

// Fonts by their point size as the layouts give them, fixed in pixels so a
// screen looks the same whatever the display's resolution.
QFont verdana(double points, bool bold = true, bool italic = true);
QFont arial(double points, bool bold = true, bool italic = true);
// Plain, for columns whose characters must line up (the form strings).
QFont courierNew(double points);

// The game's lists never scroll sideways: a long entry is cut at the right
// edge rather than a scroll bar taking the room of the last row. Every list
// of a screen is set so once the screen has loaded.
void neverScrollSideways(QAbstractItemView* list);

// A label's style sheet for text of this colour on the panel.
QString panelTextStyle(const QColor& colour);
// Black label text on the panel that turns kGreyOnPanel while disabled.
void setGreyWhenDisabled(QLabel* l);

class Screen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 500;
    // Title buttons' places on most screens (twips).
    static constexpr int kCloseX = 9960, kMinimiseX = 9480, kBackX = 9000, kTitleY = 120;

    Screen(const QString& name, QWidget* parent);

    // The panel's colour (0x00BBGGRR) and translucency; asked for on each draw.
    struct PanelStyle {
        std::uint32_t colour = 0;
        std::uint8_t alphaBlending = 0;
    };
    static void setPanelStyleProvider(std::function<PanelStyle()> provider);
    static void setPanelStyle(std::uint32_t colour, std::uint8_t alphaBlending);
    static PanelStyle panelStyle();
    // The blend value handed to the blend: SourceConstantAlpha in byte 2.
    static std::int32_t blendFunction(std::uint8_t alphaBlending);

    // Called by the screen stack: frame steps, then the screen's own work.
    void runLoad();
    void runActivate();
    // How often the screen's own activation has run since it was loaded.
    int activationCount() const { return activations_; }

    // shpMain in twips; a screen without a panel never draws one.
    void setPanelRect(int left, int top, int width, int height);
    QRect panelRect() const { return panel_; }
    void setHasPanel(bool has) { hasPanel_ = has; }
    void drawPanel();
    // The background with whatever was drawn at run time (the panel).
    const QImage& surface() const { return surface_; }

    QLabel* setTitle(const QString& text);
    QLabel* title() const { return labTitel_; }
    QLabel* addLabel(const QString& text, const QRect& rect, const QFont& font,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    // A label that shows as much of the end of its text as fits (form columns).
    TailLabel* addTailLabel(const QString& text, const QRect& rect, const QFont& font, Qt::Alignment align);

    ImageButton* addBigButton(int index, int left, int top, const QString& caption);
    ImageButton* addButton(int index, int left, int top, const QString& caption);
    ImageButton* addEndButton(int index, int left, int top, const QString& caption);
    ImageButton* addCheckBox(int index, int left, int top, bool ticked);
    ImageButton* bigButton(int index) const;
    ImageButton* button(int index) const;
    ImageButton* endButton(int index) const;

    // A read-only field with a "v" button at its right end; the button flips the list.
    struct DropDown {
        QLabel* field = nullptr;
        ImageButton* button = nullptr;
        QListWidget* list = nullptr;
    };
    DropDown addDropDown(int buttonIndex, const QRect& fieldTwips, const QRect& listTwips);

    // "_": the main window goes to the task bar; the screen is left unchanged.
    void minimiseMain();

protected:
    // The screen's own parts of its load and activation.
    virtual void Load() {}
    virtual void Activate() {}
    // Release of an image button, chosen by kind and index.
    virtual void bigButtonReleased(int index) {}
    virtual void buttonReleased(int index) {}
    virtual void endButtonReleased(int index) {}

    void paintEvent(QPaintEvent*) override;

private:
    ImageButton* addImageButton(ImageButton::Kind kind, int index, int left, int top);
    void composeBackground();

    QImage background_;
    QImage surface_;
    QRect panel_;
    bool hasPanel_ = true;
    int activations_ = 0;
    QLabel* labTitel_ = nullptr;
    std::map<int, ImageButton*> big_, normal_, small_;
};

}  // namespace frb
