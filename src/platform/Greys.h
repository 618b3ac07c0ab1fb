#pragma once
// The greys of text that is off or disabled, named by what the text stands
// on. Every screen takes its grey from here.
#include <QColor>

namespace frb {

// On a light ground, an image button's picture or a white field: the grey
// in which the system draws disabled text.
inline const QColor kGreyOnLight{128, 128, 128};

// On the translucent panel. Light, not a middle grey: the delivered panel is
// a middle tone, against which that would vanish.
inline const QColor kGreyOnPanel{224, 224, 224};

}  // namespace frb
