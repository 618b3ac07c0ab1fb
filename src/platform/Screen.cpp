/*
 * Provides the twips-to-pixel and font helpers used by the screen layouts, and the Screen base
 * class. A screen keeps two images: background_, the background picture over grey, and surface_,
 * which paintEvent shows and drawPanel rebuilds from background_ with the panel blended in. The
 * screen stack calls runLoad, which resets the images and runs Load, then runActivate, which draws
 * the panel, yields to the event loop and runs Activate. Image buttons report their release
 * through one of three virtual handlers chosen by kind, and are kept in per-kind maps by index.
 */
#include "platform/Screen.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <cmath>

#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/TailLabel.h"

namespace frb {

namespace {
// Shared by every screen. A provider, when set, is asked on each panelStyle() call and overrides
// the fixed style.
std::function<Screen::PanelStyle()> gProvider;
Screen::PanelStyle gFixed;

// Behind the background picture (and in its place when it is missing).
const QColor kBackColour(0xc0, 0xc0, 0xc0);

QFont pixelFont(const char* family, double points, bool bold, bool italic) {
    QFont f(family);
    // Converts points at 96 pixels an inch: 14.25 points gives 19 pixels and 9.75 gives 13.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
}  // namespace

// For example, 480 twips give 32 pixels and 9495 give 633.
int tw(int twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }

QRect twRect(int l, int t, int w, int h) { return QRect(tw(l), tw(t), tw(w), tw(h)); }

QFont verdana(double points, bool bold, bool italic) { return pixelFont("Verdana", points, bold, italic); }
QFont arial(double points, bool bold, bool italic) { return pixelFont("Arial", points, bold, italic); }
QFont courierNew(double points) { return pixelFont("Courier New", points, false, false); }

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // paintEvent covers the whole widget with surface_, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, kWidth, kHeight);
    // The panel rectangle that most screens use.
    panel_ = twRect(480, 840, 9495, 5655);
    composeBackground();
}

void Screen::setPanelStyleProvider(std::function<PanelStyle()> provider) { gProvider = std::move(provider); }

void Screen::setPanelStyle(std::uint32_t colour, std::uint8_t alphaBlending) {
    // Dropping the provider makes the fixed values apply from the next panelStyle() call on.
    gProvider = nullptr;
    gFixed = {colour, alphaBlending};
}

Screen::PanelStyle Screen::panelStyle() { return gProvider ? gProvider() : gFixed; }

std::int32_t Screen::blendFunction(std::uint8_t alphaBlending) {
    // Bits 16 to 23 hold 0xFF minus alphaBlending: 0 gives 0xFF0000 and 64 gives 0xBF0000.
    // drawPanel reads that byte back as the panel's opacity.
    return 0xFF0000 - (alphaBlending & 0xFF) * 0x10000;
}

void Screen::composeBackground() {
    background_ = QImage(width(), height(), QImage::Format_RGB32);
    background_.fill(kBackColour);
    const QPixmap pic = loadPicture(QStringLiteral("images/newbg4.bmp"));
    if (!pic.isNull()) {
        QPainter p(&background_);
        p.drawPixmap(0, 0, pic);
    }
    surface_ = background_.copy();
}

void Screen::runLoad() {
    // Recomposing first drops a panel drawn on an earlier activation; only runActivate draws it
    // again.
    composeBackground();
    move(0, 0);
    Load();
    // Runs after Load so that lists the screen made there are included.
    for (QAbstractItemView* list : findChildren<QAbstractItemView*>()) neverScrollSideways(list);
}

void neverScrollSideways(QAbstractItemView* list) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden, the bar would still shift the entries under a key press or a
    // sideways wheel; without a range there is nothing to shift.
    QScrollBar* bar = list->horizontalScrollBar();
    bar->setRange(0, 0);
    // The connection lives as long as the bar, and each new range a layout computes is set back to
    // 0..0.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int min, int max) {
        if (min != 0 || max != 0) bar->setRange(0, 0);
    });
}

QString panelTextStyle(const QColor& colour) {
    return QStringLiteral("color: %1; background: transparent;").arg(colour.name());
}

void setGreyWhenDisabled(QLabel* l) {
    l->setStyleSheet(QStringLiteral("QLabel { %1 } QLabel:disabled { color: %2; }")
                         .arg(panelTextStyle(Qt::black), kGreyOnPanel.name()));
}

void Screen::runActivate() {
    if (hasPanel_) {
        drawPanel();
        // Anything may happen in these yields, even this screen being answered and closed.
        QPointer<Screen> self(this);
        Clock::yield();
        // The second yield runs only if the screen survived the first; the QPointer becomes null
        // once the screen is deleted.
        if (self) Clock::yield();
        if (!self || isHidden()) return;
    }
    // A screen without a panel skips the yields and activates at once. An activation skipped above
    // is not counted.
    ++activations_;
    Activate();
}

void Screen::setPanelRect(int left, int top, int width, int height) { panel_ = twRect(left, top, width, height); }

void Screen::drawPanel() {
    const PanelStyle st = panelStyle();
    // Always blend onto a fresh copy of the background: a screen activated
    // again and again shows the same panel, never a darker one.
    surface_ = background_.copy();
    // With alphaBlending 64, a = 191 and each channel becomes (c*191 + bg*64 + 127) / 255,
    // rounded. So 0 gives an opaque panel and 255 leaves the background unchanged.
    const int a = (blendFunction(st.alphaBlending) >> 16) & 0xFF;
    // The colour is 0x00BBGGRR, so red is the low byte.
    const int cr = st.colour & 0xFF, cg = (st.colour >> 8) & 0xFF, cb = (st.colour >> 16) & 0xFF;
    // Clipping keeps the pixel loop inside the image when the panel rect reaches past it.
    const QRect r = panel_.intersected(surface_.rect());
    auto mix = [a](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(surface_.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb bg = line[x];
            line[x] = qRgb(mix(cr, qRed(bg)), mix(cg, qGreen(bg)), mix(cb, qBlue(bg)));
        }
    }
    // The shape's black border lies over the panel.
    QPainter p(&surface_);
    p.setPen(Qt::black);
    p.drawRect(panel_.adjusted(0, 0, -1, -1));
    // Only schedules a repaint, which shows the new surface.
    update();
}

void Screen::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The whole surface is drawn, whatever region the event names.
    p.drawImage(0, 0, surface_);
}

QLabel* Screen::setTitle(const QString& text) {
    if (!labTitel_) {
        // Made on the first call only; later calls just change the text. twRect(120, 120, 5535,
        // 495) is 8, 8, 369 x 33 pixels.
        labTitel_ = addLabel(text, twRect(120, 120, 5535, 495), verdana(14.25));
        labTitel_->setObjectName("labTitel");
    }
    labTitel_->setText(text);
    return labTitel_;
}

namespace {
template <class L>
L* placeLabel(L* l, const QRect& rect, const QFont& font, Qt::Alignment align) {
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(rect);
    l->setStyleSheet(panelTextStyle(Qt::black));
    // Children added after the screen is already shown stay hidden until shown.
    l->show();
    return l;
}
}  // namespace

QLabel* Screen::addLabel(const QString& text, const QRect& rect, const QFont& font, Qt::Alignment align) {
    return placeLabel(new QLabel(text, this), rect, font, align);
}

TailLabel* Screen::addTailLabel(const QString& text, const QRect& rect, const QFont& font, Qt::Alignment align) {
    return placeLabel(new TailLabel(text, this), rect, font, align);
}

ImageButton* Screen::addImageButton(ImageButton::Kind kind, int index, int left, int top) {
    auto* b = new ImageButton(kind, index, this);
    b->move(tw(left), tw(top));
    // The captured kind sends a button's release, with its index, to the handler for that kind.
    b->setAction([this, kind](int i) {
        switch (kind) {
        case ImageButton::Kind::Big: bigButtonReleased(i); break;
        case ImageButton::Kind::Normal: buttonReleased(i); break;
        case ImageButton::Kind::Small: endButtonReleased(i); break;
        }
    });
    b->show();
    return b;
}

ImageButton* Screen::addBigButton(int index, int left, int top, const QString& caption) {
    auto* b = addImageButton(ImageButton::Kind::Big, index, left, top);
    b->setObjectName(QStringLiteral("picBigButton%1").arg(index));
    b->setCaption(caption, verdana(14.25), QRect(0, 3, b->width(), b->height() - 3));
    b->caption()->setObjectName(QStringLiteral("Label3_%1").arg(index));
    // A second button with the same index replaces the map entry; the first stays on the screen,
    // but bigButton() no longer finds it.
    big_[index] = b;
    return b;
}

ImageButton* Screen::addButton(int index, int left, int top, const QString& caption) {
    auto* b = addImageButton(ImageButton::Kind::Normal, index, left, top);
    b->setObjectName(QStringLiteral("picButton%1").arg(index));
    // The caption covers the text only, centred, so most of the button stays bare.
    const QFont f = verdana(9.75);
    // The text's width plus 4, capped at the button's width. Text 60 pixels wide gives w = 64,
    // placed at (width - 64) / 2.
    const int w = std::min(b->width(), QFontMetrics(f).horizontalAdvance(caption) + 4);
    b->setCaption(caption, f, QRect((b->width() - w) / 2, 3, w, 17));
    b->caption()->setObjectName(QStringLiteral("Label4_%1").arg(index));
    normal_[index] = b;
    return b;
}

ImageButton* Screen::addEndButton(int index, int left, int top, const QString& caption) {
    auto* b = addImageButton(ImageButton::Kind::Small, index, left, top);
    b->setObjectName(QStringLiteral("picEndButton%1").arg(index));
    // "X" and "_" get their own places. An empty caption makes no caption label, which is why
    // caption() is checked below.
    if (caption == "X") {
        b->setCaption(caption, verdana(14.25), twRect(30, 20, 300, 300));
    } else if (caption == "_") {
        // Shows as a black bar at the foot of the button.
        b->setCaption(QString(), arial(14.25), twRect(80, 250, 200, 30));
        b->caption()->setStyleSheet("background: black;");
    } else if (!caption.isEmpty()) {
        b->setCaption(caption, arial(14.25), twRect(80, 30, 200, 250));
    }
    if (b->caption()) b->caption()->setObjectName(QStringLiteral("Label5_%1").arg(index));
    small_[index] = b;
    return b;
}

ImageButton* Screen::addCheckBox(int index, int left, int top, bool ticked) {
    // An end button with no caption; its tick comes from setTicked.
    auto* b = addEndButton(index, left, top, QString());
    b->setTicked(ticked);
    return b;
}

Screen::DropDown Screen::addDropDown(int buttonIndex, const QRect& field, const QRect& list) {
    DropDown d;
    // Both rects arrive in twips and are converted here. The button goes at the field's right end,
    // also in twips, and addImageButton converts that.
    d.field = addLabel(QString(), QRect(tw(field.x()), tw(field.y()), tw(field.width()), tw(field.height())),
                       verdana(9.75, true, false), Qt::AlignLeft | Qt::AlignVCenter);
    d.field->setStyleSheet("color: black; background: white; border: 1px solid black;");
    d.button = addEndButton(buttonIndex, field.x() + field.width(), field.y(), "v");
    d.list = new QListWidget(this);
    d.list->setGeometry(tw(list.x()), tw(list.y()), tw(list.width()), tw(list.height()));
    d.list->setFont(verdana(9.75, true, false));
    d.list->hide();
    QListWidget* lw = d.list;
    ImageButton* b = d.button;
    // Replaces the action addImageButton set: the list is toggled and raised above later siblings,
    // and endButtonReleased still gets the index.
    b->setAction([this, lw](int i) {
        lw->setVisible(lw->isHidden());
        if (lw->isVisible()) lw->raise();
        endButtonReleased(i);
    });
    return d;
}

ImageButton* Screen::bigButton(int i) const {
    auto it = big_.find(i);
    return it == big_.end() ? nullptr : it->second;
}
ImageButton* Screen::button(int i) const {
    auto it = normal_.find(i);
    return it == normal_.end() ? nullptr : it->second;
}
ImageButton* Screen::endButton(int i) const {
    auto it = small_.find(i);
    return it == small_.end() ? nullptr : it->second;
}

void Screen::minimiseMain() {
    // window() is the screen itself when it has no parent, and then nothing is minimised. The
    // yield lets the state change be handled.
    if (QWidget* w = window(); w && w != this) w->showMinimized();
    Clock::yield();
}

}  // namespace frb
