#pragma once
// The colour dialog: a colour, or nothing when it was cancelled.
#include <QColor>

#include <functional>
#include <optional>

class QWidget;

namespace frb {

std::optional<QColor> chooseColour(QWidget* parent);
// Replaces the dialog (tests answer it); an empty function restores it.
void setColourChooser(std::function<std::optional<QColor>()> chooser);

}  // namespace frb
