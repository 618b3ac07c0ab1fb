#pragma once
// Club names on the league screens: a click opens that club's information.
#include <QLabel>

namespace frb {

// Shows the arrow with a question mark over the label; a click (press and
// release on it) sets TeaminfoTeam from the label's text and opens Teaminfo
// over the current screen when the rule finds a club to show: a click on an
// empty or blank label does nothing.
void vereinsnameKlickbar(QLabel* label);

}  // namespace frb
