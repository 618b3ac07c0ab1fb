#pragma once
// Club names on the league screens: a click opens that club's information.
#include <QLabel>

namespace frb {

// Shows the arrow with a question mark over the label; a click (press and
// release on it) sets TeaminfoTeam from the label's text and opens Teaminfo
// over the current screen. A click on an empty label does nothing.
void vereinsnameKlickbar(QLabel* label);

}  // namespace frb
