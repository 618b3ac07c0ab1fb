#include "platform/ColourChooser.h"

#include <QColorDialog>

namespace frb {

namespace {
std::function<std::optional<QColor>()> gChooser;
}

void setColourChooser(std::function<std::optional<QColor>()> chooser) { gChooser = std::move(chooser); }

std::optional<QColor> chooseColour(QWidget* parent) {
    if (gChooser) return gChooser();
    // No preset colour: the dialog opens on white whatever the panel shows.
    QColorDialog dialog(Qt::white, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

}  // namespace frb
