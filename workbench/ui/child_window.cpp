// The child windows of the main window.
#include "workbench/ui/child_window.h"

#include <QCloseEvent>

namespace brixview::ui {

void ChildWindow::closeEvent(QCloseEvent* event) {
  if (queryClose()) {
    closing();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace brixview::ui
