// The child windows of the main window (data tables, correlations matrices, plots, text
// outputs): what the main window's commands ask of whichever child is active.
#pragma once

#include <QWidget>

#include "workbench/core/app/menu_state.h"

namespace brixview::ui {

// A child window's contents. Its window title is its caption; the main window puts it into a
// sub-window of its frame and dispatches the File commands through these functions. Errors
// raise core::EBrixError, which the main window shows in the standard error box.
class ChildWindow : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual core::ChildKind kind() const = 0;
  virtual void save() = 0;
  virtual void saveAs() = 0;
  // The print dialog, then the printout (or nothing, for a kind that does not print).
  virtual void print() = 0;
  virtual void copyAll() = 0;
  // Whether the window may close now; asks the user when it holds unsaved changes.
  virtual bool queryClose() = 0;
  // The window closes for good (its close query, and the main window's, said yes).
  virtual void closing() {}

 signals:
  // A change of the window's contents may have changed which commands it offers.
  void commandsChanged();

 protected:
  // Closing the window (its sub-window's close button, Close, Ctrl+W) asks queryClose first.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace brixview::ui
