#include "editor/screens/Editor.h"

#include "platform/ScreenStack.h"

namespace frb {

Editor::Editor(QWidget* parent) : Screen("Editor", parent) {
    setTitle(QString::fromUtf8("Team-Editor"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Editor::endButtonReleased(int index) {
    if (index != 0) return;
    ScreenStack::instance().close(this);
}

}  // namespace frb
